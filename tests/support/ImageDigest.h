#pragma once

#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// A fingerprint of a picture's pixels: its size and the SHA-1 of its rows as 32-bit ARGB.
inline QString ImageDigest(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return QStringLiteral("%1x%2:").arg(image.width()).arg(image.height()) + QString::fromLatin1(hash.result().toHex());
}
