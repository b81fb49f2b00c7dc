/*
 * Shows toasts, questions, progress, editors and the picture chooser as Qt windows that return to
 * the caller at once and answer later through a callback. The dialogs all go through Present,
 * which makes them modal and lets them delete themselves. A picked picture travels from the file
 * chooser through Describe, which turns it into the JSON answer.
 */
#include "platform/device/desktop/desktop_dialogs.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/json/node.h"

namespace device {
namespace {

constexpr int kShortToastMs = 2000;
constexpr int kLongToastMs = 3500;
constexpr int kToastMargin = 16;

void Present(QDialog* dialog) {
  // The dialog frees itself when it closes, so callers keep no owning pointer. Unlike exec, show
  // does not start a nested event loop.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->show();
}

// Wraps an editor in a dialog with Ok and Cancel. The layout hands the editor to the dialog, which
// deletes it. The callback runs on Ok only, while the editor still exists and can be read; a
// cancelled dialog reports nothing.
void PresentEditor(const QString& title, QWidget* editor, std::function<void()> accepted) {
  auto* dialog = new QDialog;
  dialog->setWindowTitle(title);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(editor);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(dialog, &QDialog::accepted, dialog, std::move(accepted));
  Present(dialog);
}

QByteArray Failure(ImagePickerErrorCode code, const QString& message) {
  return json::Node::Object({{"status", false}, {"message", message}, {"errorCode", int(code)}})
      .ToJson();
}

}  // namespace

void DesktopDialogs::ShowToast(const QString& message, bool for_long) {
  auto* toast = new QLabel(message, nullptr, Qt::ToolTip);
  // Markup in a message is shown as typed, not rendered.
  toast->setTextFormat(Qt::PlainText);
  toast->setMargin(kToastMargin);
  // The size must be final before the toast is centred. With the window's centre at x 500, a toast
  // 200 wide has its own centre at 99 and moves to 401.
  toast->adjustSize();
  if (const QWindow* window = QGuiApplication::focusWindow()) {
    toast->move(window->geometry().center() - toast->rect().center());
  }
  toast->show();
  QTimer::singleShot(for_long ? kLongToastMs : kShortToastMs, toast, &QObject::deleteLater);
}

void DesktopDialogs::Ask(const Question& question, std::function<void(bool)> done) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, question.title, question.message);
  box->setTextFormat(Qt::PlainText);
  const QPushButton* positive = box->addButton(question.positive, QMessageBox::AcceptRole);
  // Without a negative text the question has a single button.
  if (!question.negative.isEmpty()) box->addButton(question.negative, QMessageBox::RejectRole);
  // The clicked button is compared because the result code has no set meaning for buttons added
  // with their own text.
  QObject::connect(box, &QDialog::finished, box, [=] { done(box->clickedButton() == positive); });
  Present(box);
}

void DesktopDialogs::ShowProgress(const QString& title, const QString& message, bool cancelable) {
  // Only one progress dialog is kept, so an earlier one closes first.
  DismissProgress();
  // A range from 0 to 0 shows a busy indicator without a percentage, and a null label leaves out
  // the cancel button.
  progress_ = new QProgressDialog(message, cancelable ? "Cancel" : QString(), 0, 0);
  progress_->setWindowTitle(title);
  Present(progress_);
}

void DesktopDialogs::DismissProgress() {
  // The pointer clears itself when the dialog is deleted, so a second dismissal does nothing.
  if (progress_) progress_->close();
}

void DesktopDialogs::PickDate(QDate preset, std::function<void(QDate)> picked) {
  auto* calendar = new QCalendarWidget;
  calendar->setSelectedDate(preset);
  PresentEditor("Choose a date", calendar, [=] { picked(calendar->selectedDate()); });
}

void DesktopDialogs::PickTime(QTime preset, bool is_24_hour, std::function<void(QTime)> picked) {
  auto* editor = new QTimeEdit(preset);
  editor->setDisplayFormat(is_24_hour ? "HH:mm" : "h:mm AP");
  PresentEditor("Choose a time", editor, [=] { picked(editor->time()); });
}

void DesktopDialogs::Share(const SharedContent& content) {
  // Trimming drops the newline left over when one part is empty: "Hi" without a path gives "Hi".
  QGuiApplication::clipboard()->setText((content.message + '\n' + content.file_path).trimmed());
  ShowToast("Copied to the clipboard", false);
}

void DesktopPictures::Pick(const Request& request, std::function<void(QByteArray)> done) {
  // The request is captured by value, since the choice is made after this method has returned.
  TakePicture([request, done](const QString& path) { done(Describe(path, request)); });
}

// Answers Granted at once, as a file dialog needs no camera permission; the path follows through
// the callback and is empty if the choice was cancelled.
Camera::Access DesktopPictures::TakePicture(std::function<void(QString)> done) {
  auto* dialog = new QFileDialog(nullptr, "Choose a picture", StartingFolder(),
                                 "Pictures (*.png *.jpg *.jpeg)");
  dialog->setFileMode(QFileDialog::ExistingFile);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
    done(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
  });
  // This guarded pointer is what IsBusy reads: it turns null once the dialog has been deleted.
  choosing_ = dialog;
  Present(dialog);
  return Access::Granted;
}

QString DesktopPictures::StartingFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QByteArray DesktopPictures::Describe(const QString& path, const Request& request) {
  if (path.isEmpty()) return Failure(ImagePickerErrorCode::CANCELLED, "No picture was chosen.");
  QImageReader reader(path);
  // Applies the orientation stored in the picture, and must be set before the read.
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(ImagePickerErrorCode::ERROR_FILE_NOT_READABLE, reader.errorString());
  }
  // The sizes differ only when a side exceeds the limit, so small pictures are never enlarged.
  // With a limit of 1000 by 1000, a picture of 4000 by 3000 becomes 1000 by 750.
  if (image.size().boundedTo(request.max_size) != image.size()) {
    image = image.scaled(request.max_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  QBuffer file;
  image.save(&file, "JPEG", request.quality);
  // Width, height and data describe the shrunk JPEG, while the path and URI still name the file
  // that was chosen.
  return json::Node::Object({{"status", true},
                             {"width", image.width()},
                             {"height", image.height()},
                             {"uri", QUrl::fromLocalFile(path).toString()},
                             {"path", path},
                             {"imageBase64", QString(file.data().toBase64())}})
      .ToJson();
}

}  // namespace device
