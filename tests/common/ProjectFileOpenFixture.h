#pragma once
// The project file written, read and opened in the tests' project folder, with the boxes the open
// shows in `prompter`.
#include <algorithm>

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

// A line of a file's UTF-8 lines whose lost letters the open names, by its index there.
struct NamedLine {
    int index;
    ProjectFile::RecordSection record;
    bool detail;
};
inline QList<NamedLine> NamedTextLines(const QList<QByteArray>& lines)
{
    QList<NamedLine> named;
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.indexOf(u']') - 1);
            continue;
        }
        if (IsNamedTextLine(section, line.section(u'=', 0, 0)))
            named.push_back({i, ProjectFile::RecordSectionOf(section), section == "Project Details"});
    }
    return named;
}
// Adds the place `line` holds to those the open names (kept in order by Sorted).
inline void AddPlace(ProjectFile::LostLetters& places, const NamedLine& line)
{
    if (line.record.address && !places.addresses.contains(line.record.address)) places.addresses << line.record.address;
    if (line.record.group && !places.groups.contains(line.record.group)) places.groups << line.record.group;
    places.details = places.details || line.detail;
}
inline void Sorted(ProjectFile::LostLetters& places)
{
    std::sort(places.addresses.begin(), places.addresses.end());
    std::sort(places.groups.begin(), places.groups.end());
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
