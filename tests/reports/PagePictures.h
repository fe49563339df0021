#pragma once
// Printed pages as pictures to look at, when VD_SCREENSHOTS names a folder (poppler-utils'
// pdftoppm): one PNG file per page of the PDF file, named after `name` and the page.
#include <QDir>
#include <QProcess>
#include <QString>

namespace PagePictures {

inline void Save(const QString& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("VD_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                   folder + QLatin1Char('/') + name});
}

}  // namespace PagePictures
