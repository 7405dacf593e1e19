// Paths between the dialogs (Qt texts) and the core (file system paths and the
// model's byte strings). The model keeps a path in the file system's own
// encoding, so that the values file carries it byte for byte.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace rinkedit {

// A dialog's answer names a file: not empty and not ending in a folder separator.
inline bool NamesFile(const QString& chosen) {
  return !chosen.isEmpty() && !chosen.endsWith(QLatin1Char('\\')) &&
         !chosen.endsWith(QLatin1Char('/'));
}

inline std::string ModelPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

inline QString ShownPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::filesystem::path FilePath(const QString& path) {
  return std::filesystem::path(ModelPath(path));
}

}  // namespace rinkedit
