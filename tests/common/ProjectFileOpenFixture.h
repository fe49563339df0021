#pragma once
// The project file written, read and opened in the tests' project folder, with the boxes the open
// shows in `prompter`.
#include "ProjectFixture.h"
#include "core/CSetting.h"
#include "projectfile/ProjectFile.h"
#include "tests/common/ScriptedPrompter.h"

// A line of the file whose lost letters the open names: a name, a factory name, a group's name or
// a project detail.
inline bool IsNamedTextLine(const QString& section, const QString& key)
{
    const ProjectFile::RecordSection r = ProjectFile::RecordSectionOf(section);
    return (r.address && (key == "NAME" || key == "FNAM")) || (r.group && key == "GrpName")
           || (section == "Project Details" && QStringList{"Addr", "Cont", "Tel:", "Inst", "Misc"}.contains(key));
}

class ProjectFileOpenTest : public ProjectFixture {
protected:
    // Writes the shared project with the writer and gives the file's bytes.
    QByteArray Save()
    {
        CSetting setting;
        QString error;
        EXPECT_TRUE(ProjectFile::Write(setting, {"10/12/2026 08:00:00", "Verdal5000"}, &error)) << error.toStdString();
        return Bytes(ProjectPath());
    }
    // Opens `file` as the main window does; the boxes shown are in `prompter`.
    ProjectFile::Contents Open(const QByteArray& file)
    {
        ResetModule::ResetProject(false);
        WriteBytes(ProjectPath(), file);
        return ProjectFile::Open();
    }
    // Reads `file` without a word.
    ProjectFile::Contents Read(const QByteArray& file)
    {
        ResetModule::ResetProject(false);
        WriteBytes(ProjectPath(), file);
        return ProjectFile::Read();
    }
    // Opens, or reads without a word, `file` as a new start does: parsed from the disk in a folder
    // of its own, never from the parse the last save keeps of the file it wrote.
    ProjectFile::Contents OpenAfresh(const QByteArray& file) { return Afresh(file, ProjectFile::Open); }
    ProjectFile::Contents ReadAfresh(const QByteArray& file) { return Afresh(file, ProjectFile::Read); }

    ScriptedPrompter prompter;

private:
    ProjectFile::Contents Afresh(const QByteArray& file, ProjectFile::Contents (*read)())
    {
        const QString saved = usrDataPath;
        usrDataPath = folder + QStringLiteral("afresh/");
        QDir().mkpath(usrDataPath);
        ResetModule::ResetProject(false);
        WriteBytes(ProjectPath(), file);
        const ProjectFile::Contents c = read();
        usrDataPath = saved;
        return c;
    }
};
