// Messages and input limits of the account screens. The caller replaces "XXX" and "XXXX".
#pragma once

namespace rummy::StaticStrings {

inline constexpr auto Error_Empty = " cannot be empty";
inline constexpr auto Error_Email_Password_Invalid = "Email Id or Password is not Valid";
inline constexpr auto Error_Email_Invalid = "Email ID is not valid";
inline constexpr int Password_Char_Length = 6;
inline constexpr auto Error_Password_Invalid_Len = "Password must be between 6 - 12 characters";
inline constexpr int NickName_Char_Length = 6;
inline constexpr auto Error_NickName_Invalid_Len = "Username should be between 6-12 characters";
inline constexpr int Mobile_Char_Length = 10;
inline constexpr auto Error_Mobile_Invalid_Len = "Mobile Number must be 10 digits";
inline constexpr auto Error_Mobile_Invalid = "Enter valid mobile";
inline constexpr auto Error_Mobile_Not_Avail = "Mobile Number not available";
inline constexpr int Referral_Char_Length = 6;
inline constexpr auto Error_Referral_Invalid_Len = "Referral code must be min XXXX character";
inline constexpr auto Error_Referral_Invalid = "Referral code invalid";
inline constexpr auto Error_Facebook_ID_Invalid = "Login with facebook again";
inline constexpr auto Error_OTP_Invalid = "Invalid OTP!";
inline constexpr auto Error_OTP_Expired = "OTP Expired!";
inline constexpr auto Error_Image_Capture_Failed = "Image capturing failed";
inline constexpr auto Error_ScreenShot_Share =
    "Couldn't share screenshot now, please try again later!";
inline constexpr auto Error_Agree_Terms_Select = "Please accepts terms and conditions";
inline constexpr auto Error_Backend_Generic = "Something wrong, please try again later!";
inline constexpr auto Error_Internet = "Please Check your Internet Connection";
inline constexpr auto Success_Login = "Logged in successfully";
inline constexpr auto Forgot_Password = "Password recovery mail sent";
inline constexpr auto Success_Send_OTP = "OTP sent successfully!";
inline constexpr auto Success_Verified_OTP = "OTP verified successfully!";
inline constexpr auto Success_Referral_Verified =
    "Referral code added successfully!\n Bonus amount of XXXX claimed.";
inline constexpr auto Success_Details_Uploaded = "Details submited successfully";
inline constexpr auto Success_DailyRewards_Claimed = "Daily Rewards claimed successfully!";
inline constexpr auto KYC_DOB_Invalid = "<color=#FF0000>DOB must be in yyyy-mm-dd</color>";
inline constexpr auto KYC_PanID_Invalid = "<color=#FF0000>Enter valid Pan number</color>";
inline constexpr auto KYC_Aadhaar_Invalid = "<color=#FF0000>Enter valid aadhaar number</color>";
inline constexpr auto KYC_Details_Required = "KYC details required to proceed further";
inline constexpr auto KYC_Details_Must_Approved =
    "KYC details must get approved to proceed further";
inline constexpr auto Bank_Details_Required = "Bank details required to proceed further";
inline constexpr auto Bank_details_Must_Approved =
    "Bank details must get approved to proceed further";
inline constexpr auto Bank_IFSC_Invalid = "Enter valid IFSC code";
inline constexpr auto Payment_Added_Success = "Payment Success!";
inline constexpr auto Payment_Added_Failed = "Payment failed!";
inline constexpr auto Payment_Validate_Retry =
    "Payment success but couldn't verify due to timeout. Click Ok to retry.";
inline constexpr auto Payment_Added_Info = "Rs.XXX deposited successfully";
inline constexpr auto Payment_Back_Error = "User cancelled payment";
inline constexpr auto WithDraw_Request_Success = "Withdraw amount request sent successfully";
inline constexpr auto WithDraw_LowBalance_Error = "Low balance";
inline constexpr auto WithDraw_MinAmount_Error = "Withdraw amount can't be less than min amount";
inline constexpr auto WithDraw_MaxAmount_Error = "Withdraw amount can't be greater than max amount";

}  // namespace rummy::StaticStrings
