// The loaded ROM file's identity as the window shows it, one item a line:
// "4,194,304 bytes", "CRC32: 1a2b3c4d", "SHA-1: " and 40 hex digits, the
// checksums in lower case as ROM databases and rinkedit-cli info give them.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "patch/checksums.h"

namespace rinkedit {

inline QStringList IdentityLines(const FileIdentity& identity) {
  return {
      QLocale(QLocale::English).toString(static_cast<qulonglong>(identity.size)) +
          QStringLiteral(" bytes"),
      QStringLiteral("CRC32: ") + QString::fromStdString(Crc32Hex(identity.crc32)),
      QStringLiteral("SHA-1: ") + QString::fromStdString(Sha1Hex(identity.sha1)),
  };
}

}  // namespace rinkedit
