// ./run and ./test with stand-ins for cmake, ctest, the package tools and the built program, first
// on PATH in a folder of the test's own, so nothing is installed or built: what each script asks
// of them is recorded and checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Each stand-in writes one line per call to <log>/<name>: its arguments, each ended by a unit
// separator.
const char* const Recorder = "#!/usr/bin/env bash\n"
                             "printf '%s\\x1f' \"$@\" >> \"$VD_STANDIN_LOG/$(basename \"$0\")\"\n"
                             "echo >> \"$VD_STANDIN_LOG/$(basename \"$0\")\"\n";

// The stand-ins, each a recorder followed by what it does besides.
const struct {
    const char* name;
    const char* then;
} StandIns[] = {
    // Configure leaves the file the next run looks for.
    {"cmake", "if [ \"$1\" = -S ]; then mkdir -p \"$4\" && touch \"$4/build.ninja\"; fi\n"},
    {"ctest", "echo \"QT_QPA_PLATFORM=$QT_QPA_PLATFORM\" >> \"$VD_STANDIN_LOG/ctest.env\"\n"},
    // Every package is installed but those named in VD_STANDIN_MISSING.
    {"dpkg-query",
     "for p in $VD_STANDIN_MISSING; do [ \"${!#}\" = \"$p\" ] && exit 1; done\n"
     "printf 'install ok installed'\n"},
    {"apt-get", ""},
    {"sudo", "exec \"$@\"\n"},
    // The user the scripts run as: VD_STANDIN_UID.
    {"id", "if [ \"$1\" = -u ]; then echo \"$VD_STANDIN_UID\"; else exec /usr/bin/id \"$@\"; fi\n"},
};

class SetupScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        bin = tmp.path() + "/bin";
        log = tmp.path() + "/log";
        build = tmp.path() + "/build";
        ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(log));
        for (const auto& s : StandIns) WriteScript(bin + "/" + s.name, QByteArray(Recorder) + s.then);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", bin + ":" + env.value("PATH"));
        env.insert("VD_BUILD_DIR", build);
        env.insert("VD_JOBS", "3");
        env.insert("VD_STANDIN_LOG", log);
        env.insert("VD_STANDIN_UID", "0");
        env.remove("QT_QPA_PLATFORM");
    }

    static void WriteScript(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(text);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The built program as ./run starts it, in the build folder.
    void PlaceTheProgram()
    {
        ASSERT_TRUE(QDir().mkpath(build));
        WriteScript(build + "/Verdal5000", QByteArray(Recorder));
    }

    // Runs one of the scripts of the source tree; its exit code.
    int Run(const QString& script, const QStringList& args = {})
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(VD_SOURCE_DIR) + "/" + script, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << script.toStdString();
        output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The calls a stand-in received, each its list of arguments.
    QList<QStringList> Calls(const QString& name) const
    {
        QFile f(log + "/" + name);
        QList<QStringList> calls;
        if (!f.open(QIODevice::ReadOnly)) return calls;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            QStringList args = QString::fromUtf8(line).split(QChar(0x1f));
            args.removeLast();  // after the last separator
            calls << args;
        }
        return calls;
    }

    // The targets a `cmake --build` call names: the arguments after --target up to the next option.
    static QStringList TargetsOf(const QStringList& call)
    {
        QStringList targets;
        for (qsizetype i = call.indexOf("--target"); i >= 0 && ++i < call.size() && !call[i].startsWith('-');)
            targets << call[i];
        return targets;
    }

    QTemporaryDir tmp;
    QString bin, log, build, output;
    QProcessEnvironment env;
};

}  // namespace

// A first ./run configures the build folder, builds the program and the panel simulator alone
// and starts the program with the arguments it was given.
TEST_F(SetupScriptTest, RunBuildsExactlyTheProgramAndThePanelSimulatorAndStartsTheProgram)
{
    PlaceTheProgram();
    ASSERT_EQ(Run("run", {"--verbose", "two words"}), 0) << output.toStdString();
    const QList<QStringList> cmake = Calls("cmake");
    ASSERT_EQ(cmake.size(), 2) << output.toStdString();
    EXPECT_EQ(cmake[0], (QStringList{"-S", ".", "-B", build, "-G", "Ninja"}));
    EXPECT_EQ(cmake[1], (QStringList{"--build", build, "-j", "3", "--target", "Verdal5000", "panelsim"}));
    EXPECT_EQ(TargetsOf(cmake[1]), (QStringList{"Verdal5000", "panelsim"}));
    EXPECT_EQ(Calls("Verdal5000"), (QList<QStringList>{{"--verbose", "two words"}}));
    EXPECT_TRUE(Calls("ctest").isEmpty()) << "./run runs no test";
    EXPECT_TRUE(Calls("apt-get").isEmpty()) << "every package is there";
}

// ./test builds everything (no target named) and runs every test headless, with the jobs asked.
TEST_F(SetupScriptTest, TestBuildsEverythingAndRunsEveryTestHeadless)
{
    ASSERT_EQ(Run("test"), 0) << output.toStdString();
    const QList<QStringList> cmake = Calls("cmake");
    ASSERT_EQ(cmake.size(), 2) << output.toStdString();
    EXPECT_EQ(cmake[1], (QStringList{"--build", build, "-j", "3"}));
    EXPECT_FALSE(cmake[1].contains("--target"));
    EXPECT_EQ(Calls("ctest"), (QList<QStringList>{{"--test-dir", build, "--output-on-failure", "-j", "3"}}));
    QFile ctestEnv(log + "/ctest.env");
    ASSERT_TRUE(ctestEnv.open(QIODevice::ReadOnly));
    EXPECT_EQ(ctestEnv.readAll(), "QT_QPA_PLATFORM=offscreen\n");
}

// A second run finds the build folder configured and builds only; each script keeps its own
// targets however the other left the folder.
TEST_F(SetupScriptTest, ASecondRunBuildsWithoutConfiguringAgain)
{
    PlaceTheProgram();
    ASSERT_EQ(Run("test"), 0) << output.toStdString();
    ASSERT_EQ(Run("run"), 0) << output.toStdString();
    ASSERT_EQ(Run("test"), 0) << output.toStdString();
    const QList<QStringList> cmake = Calls("cmake");
    ASSERT_EQ(cmake.size(), 4) << output.toStdString();
    EXPECT_EQ(cmake[0].value(0), "-S");
    EXPECT_EQ(TargetsOf(cmake[1]), QStringList{});
    EXPECT_EQ(TargetsOf(cmake[2]), (QStringList{"Verdal5000", "panelsim"}));
    EXPECT_EQ(cmake[3], (QStringList{"--build", build, "-j", "3"}));
    EXPECT_EQ(Calls("Verdal5000").size(), 1);
}

// Only the packages missing are installed, through sudo for a user other than root, directly for
// root; a build that fails stops ./run before it starts the program.
TEST_F(SetupScriptTest, OnlyTheMissingPackagesAreInstalled)
{
    PlaceTheProgram();
    env.insert("VD_STANDIN_MISSING", "culmus poppler-utils");
    for (const bool root : {true, false}) {
        SCOPED_TRACE(root ? "root" : "a user");
        QDir(log).removeRecursively();
        QDir().mkpath(log);
        env.insert("VD_STANDIN_UID", root ? "0" : "1000");
        ASSERT_EQ(Run("run"), 0) << output.toStdString();
        const QList<QStringList> install{{"update", "-q"},
                                         {"install", "-y", "-q", "--no-install-recommends", "culmus", "poppler-utils"}};
        EXPECT_EQ(Calls("apt-get"), install);
        QList<QStringList> throughSudo;
        if (!root)
            for (const QStringList& call : install) throughSudo << (QStringList{"apt-get"} + call);
        EXPECT_EQ(Calls("sudo"), throughSudo);
    }

    WriteScript(bin + "/cmake", QByteArray(Recorder) + "[ \"$1\" = --build ] && exit 2\nexit 0\n");
    env.remove("VD_STANDIN_MISSING");
    QDir(log).removeRecursively();
    QDir().mkpath(log);
    EXPECT_NE(Run("run"), 0);
    EXPECT_TRUE(Calls("Verdal5000").isEmpty()) << "a failed build starts nothing";
}
