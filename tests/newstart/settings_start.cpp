// A new start of the program, as far as the settings file goes: a process of its own, which holds
// nothing of the process that wrote the file, reads it from the disk through the start dialog's
// reader and prints the project folder it brought back, as UTF-8. Its arguments name the program
// folder, the configuration folder and the program's name the writer used (whose settings file
// it is). A missing folder prints as "(default)"; a file that cannot be read exits with 1.
#include <cstdio>

#include <QCoreApplication>

#include "core/CSetting.h"
#include "core/DataModel.h"
#include "core/SettingsFile.h"
#include "platform/Environment.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: settings_start <program folder> <config folder> <program name>\n");
        return 2;
    }
    Environment::SetProgramFolder(args[1]);
    Environment::SetConfigFolder(args[2]);
    Environment::SetExecutableName(args[3]);
    DefaultDataPath = QStringLiteral("(default)");
    try {
        ReadIniSettings();
    } catch (const CSettingError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description));
        return 1;
    }
    const QByteArray folder = usrDataPath.toUtf8();
    std::fwrite(folder.constData(), 1, size_t(folder.size()), stdout);
    return 0;
}
