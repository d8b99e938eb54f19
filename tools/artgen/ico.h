// Icon files: Qt writes one image per .ico, so several sizes are joined into one file.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

bool writeIco(const QString& path, const QList<QImage>& images);
