#pragma once
// The lines of a project file's bytes as the reader's parser takes them (Profile::ForEachLine and
// Profile::ReadLineOf), for what the open tells about places
// of the file that the parse itself does not keep: line numbers and damaged section names.
#include <QByteArrayView>
#include <QList>

#include "projectfile/OpenReport.h"

namespace ProjectFile {

// The sections that hold a device's or a group's lines (NAME, FNAM, TYPE, GRPo, GrpName) under a
// name that is none of a project's: their header is damaged. `utf8`: the file is read as UTF-8.
QList<DamagedSection> DamagedRecordSections(QByteArrayView file, bool utf8);

// The places of the lines that hold the bytes at `at` (ascending places in `file`): a device's
// NAME or FNAM, a group's GrpName, a project detail; any other line by its number.
TwoReadings PlacesOfBytes(QByteArrayView file, const QList<qsizetype>& at);

}  // namespace ProjectFile
