// Saves and opens the full project (126 devices, 32 groups, bench/common/FullProject.h) a few
// times, in an English and a Hebrew session, and prints the times: the open just after the save,
// and the open of the same file from the disk, as at a start. Every save must write the project as
// it stands, with nothing to make whole, and every open must give it back as it was, with nothing
// replaced.
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench/common/BenchRun.h"
#include "bench/common/FullProject.h"
#include "core/CSetting.h"
#include "core/DataModel.h"
#include "projectfile/ProjectFile.h"

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchRun bench("bench_projectfile", argc, argv);
    QTemporaryDir dir;
    const int rounds = bench.Quick() ? 1 : 20;
    // An English and a Hebrew session: the factory names follow the language.
    for (const int16_t language : {int16_t(2), int16_t(1)}) {
        usrDataPath = dir.path() + "/";
        ProjectName = "Bench";
        ProjectFileName = "Bench.HV6";
        FullProject::Fill(language);
        if (!bench.RequireFullProject(QStringLiteral("built"))) return bench.Exit();
        const auto devices = DeviceDataArray;
        const auto groups = OutGrpArray;

        // Whether a read gave the project back as it was.
        auto gaveBack = [&](const ProjectFile::Contents& r) {
            return bench.Require(r.ok, QStringLiteral("the open: ") + r.error) &&
                   bench.Require(!r.replaced.any(), QStringLiteral("the open replaced values or made the project whole")) &&
                   bench.Require(!r.cut.any(), QStringLiteral("the open called a whole file incomplete")) &&
                   bench.Require(DeviceDataArray == devices && OutGrpArray == groups,
                                 QStringLiteral("the open gave back another project")) &&
                   bench.RequireFullProject(QStringLiteral("opened"));
        };
        QElapsedTimer t;
        qint64 save = 0, open = 0, fresh = 0;
        for (int i = 0; i < rounds; ++i) {
            CSetting setting;
            QString error;
            ProjectFile::Replaced mended;
            ProjectName = "Bench";
            t.start();
            const bool saved = ProjectFile::Write(setting, ProjectFile::CurrentHeader(), &error, &mended);
            save += t.nsecsElapsed();
            if (!bench.Require(saved, QStringLiteral("the save: ") + error) ||
                !bench.Require(!mended.any(), QStringLiteral("the save made the project whole first")))
                break;
            t.start();
            const ProjectFile::Contents c = ProjectFile::Read();
            open += t.nsecsElapsed();
            if (!gaveBack(c)) break;
            // The same file under another name, read as at a start: parsed from the disk, not
            // from what the save kept.
            const QString copy = QStringLiteral("Fresh%1-%2").arg(language).arg(i);
            QFile::copy(usrDataPath + "Bench.HV6", usrDataPath + copy + ".HV6");
            ProjectName = copy;
            t.start();
            const ProjectFile::Contents f = ProjectFile::Read();
            fresh += t.nsecsElapsed();
            if (!gaveBack(f)) break;
        }
        std::printf("full project, %s session (%lld bytes): save %.2f ms, open %.2f ms, open from the disk %.2f ms "
                    "(mean of %d)\n",
                    language == 1 ? "Hebrew" : "English", (long long)FileBytes(usrDataPath + "Bench.HV6").size(),
                    save / 1e6 / rounds, open / 1e6 / rounds, fresh / 1e6 / rounds, rounds);
    }
    return bench.Exit();
}
