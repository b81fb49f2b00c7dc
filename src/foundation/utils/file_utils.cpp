/*
 * Lists, writes and deletes the files directly inside one folder, with counting and deletion
 * sharing one name-ordered listing.
 */
#include "foundation/utils/file_utils.h"

#include <QDir>
#include <QFile>

namespace rummy {
namespace {

QStringList Files(const QString& directory) {
  return QDir(directory).entryList(QDir::Files, QDir::Name);
}

}  // namespace

int FileUtils::GetFileCount(const QString& directory) {
  return static_cast<int>(Files(directory).size());
}

bool FileUtils::SaveFile(const QString& directory, const QString& fileName,
                         const QByteArray& fileContent, bool overwrite) {
  if (!QDir().mkpath(directory)) return false;
  const QString path = directory + '/' + fileName;
  // Without `overwrite` the first test already fails, so the existing file is not touched.
  if (QFile::exists(path) && (!overwrite || !QFile::remove(path))) return false;
  QFile file(path);
  // NewOnly fails if a file of that name has appeared since the check above.
  if (!file.open(QFile::NewOnly)) return false;
  // A short write leaves no half a file behind.
  if (file.write(fileContent) != fileContent.size() || !file.flush()) {
    file.remove();
    return false;
  }
  return true;
}

bool FileUtils::DeleteFileAtIndex(const QString& directory, int index) {
  const QStringList files = Files(directory);
  // The listing is read afresh for each call, so indexes move down after a deletion: deleting
  // index 0 twice removes the first two files.
  if (index < 0 || index >= files.size()) return false;
  return QDir(directory).remove(files[index]);
}

}  // namespace rummy
