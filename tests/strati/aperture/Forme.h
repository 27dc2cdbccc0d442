// What the forms of Forme.cpp use, precompiled once for the table's
// objects, which would otherwise each parse Qt's widget headers again.
// A guard rather than #pragma once: each object meets it twice, in the
// precompiled copy and through Forme.cpp.
#ifndef STRATI_APERTURE_FORME_H
#define STRATI_APERTURE_FORME_H

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QResource>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTextDocumentWriter>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#endif
