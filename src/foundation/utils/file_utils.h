// Plain operations on the files of one folder, such as the saved logs.
#pragma once

#include <QByteArray>
#include <QString>

namespace rummy {

class FileUtils {
 public:
  // The files of the folder, not counting folders in it; 0 when the folder does not exist.
  static int GetFileCount(const QString& directory);
  // Creates the folder when it is missing. A file of that name is kept, and nothing written,
  // unless `overwrite`, when it goes first. False when nothing was written.
  static bool SaveFile(const QString& directory, const QString& fileName,
                       const QByteArray& fileContent, bool overwrite);
  // The file at `index` of the folder's listing in name order; false when there is none.
  static bool DeleteFileAtIndex(const QString& directory, int index);
};

}  // namespace rummy
