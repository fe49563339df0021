/*
 * Keeps an editable copy of the project's group data. LoadGroups reads the shared DeviceDataArray,
 * OutGrpArray and SysFlags2 into two 1-based tables: DevGrpArray holds each input's links to
 * groups, and GrpEditArray holds each group's outputs, trigger and name. It cleans bad values as
 * it reads. The four lists of a group are computed from those tables on every call, so the add,
 * remove, dialer and empty operations only change the tables. Save writes the tables back into the
 * shared records and must come after LoadGroups, because last_, the relay flags and the language
 * are set only there.
 */
#include "configeditors/GroupsModel.h"

#include <algorithm>

#include "configeditors/GroupsTexts.h"
#include "core/Conv.h"
#include "core/ProjectWhole.h"

namespace {

// The special output codes, in the order they follow the loop addresses in an output list.
constexpr std::array<int, 3> SpecialCodes{SpecialOutput::AlarmRelay1, SpecialOutput::AlarmRelay2,
                                          SpecialOutput::DialerAlarm};

bool IsOne(const QString& field) { return field == QStringLiteral("1"); }

bool IsOutputCode(long long a)
{
    return (a >= 1 && a <= MaxAddress) || std::find(SpecialCodes.begin(), SpecialCodes.end(), a) != SpecialCodes.end();
}

bool ValidGroup(int g) { return g >= 1 && g <= MaxGroups; }

// The second address of an alarm/fault card: it triggers no group of its own in the lists.
bool IsFaultPartOfCard(const DeviceRecord& r)
{
    // ValInt parses the card's address field, so only the card's address 3 is left out.
    return KindOf(r) == DeviceKind::AlarmFaultCard && ValInt(r.CardAddr.str()) == 3;
}

}  // namespace

uint32_t GroupStateColour(GroupState s)
{
    switch (s) {
    case GroupState::Empty: return 0xFF9B37;
    case GroupState::Incomplete: return 0x9B9BFF;
    case GroupState::Complete: return 0x9BFF9B;
    }
    // Reached only for a value outside the three enumerators, which gets the Empty colour.
    return 0xFF9B37;
}

void GroupsModel::LoadGroups()
{
    lang_ = UILanguage;
    // Every loop over devices stops at last_, so a device count out of range can never index past
    // DeviceDataArray.
    last_ = std::clamp<int>(MaxNumOfDevices, 0, MaxAddress);
    // A special output is offered only when its flag field is exactly "1".
    relay1_ = IsOne(SysFlags2.RlyA1NotSys);
    relay2_ = IsOne(SysFlags2.RlyA2NotSys);
    dialer_ = IsOne(SysFlags2.DialerANotSys);
    FocusGroup = 0;
    info_ = 0;

    // Both tables are cleared before filling, so nothing from an earlier load survives a reload.
    DevGrpArray.fill({});
    for (int d = 1; d <= last_; ++d) {
        const DeviceRecord& r = DeviceDataArray[d];
        if (!IsOne(r.Exist)) continue;
        DevGrpRecord& e = DevGrpArray[d];
        // A stored count is held to 0..MaxGroupsPerInput before reading the slots, so a large
        // count never reads past Grp.
        const long long n = std::clamp<long long>(ValInt(r.NumOfGroups.str()), 0, MaxGroupsPerInput);
        for (int k = 1; k <= n; ++k) {
            const int g = int(ValInt(r.Grp[k].str()));
            // InGroup reads the record being filled, so each group number is kept once. For
            // example, stored links 05, 05, 07 give NumOfGroups 2 with groups 5 and 7. Numbers
            // outside 1..32 are dropped.
            if (ValidGroup(g) && !InGroup(d, g)) e.Grp[++e.NumOfGroups] = int16_t(g);
        }
    }

    GrpEditArray.fill({});
    for (int g = 1; g <= MaxGroups; ++g) {
        const OutGrpRecord& r = OutGrpArray[g];
        GrpEditRecord& e = GrpEditArray[g];
        e.GrpNo = int16_t(g);
        // This still reads the stored trigger, clamped to 0..3, so the default name at the next
        // line goes to any group stored with trigger 0, even one whose inputs are loaded.
        e.Trigger = int16_t(std::clamp<long long>(ValInt(r.Trigger.str()), 0, 3));
        // A group that never had inputs shows its default name, whatever is stored.
        e.GrpName = e.Trigger == 0 ? GroupsTexts::GrpNamePrefix(lang_) + Str(g) : r.GrpName.trimmed();
        const long long count = std::clamp<long long>(ValInt(r.OutCount.str()), 0, MaxOutputsPerGroup);
        for (int k = 1; k <= count; ++k) {
            const long long a = ValInt(r.OutAddr[k].str());
            // Holds removes repeated outputs in the same way, and codes that are neither loop
            // addresses nor 201/202/205 are dropped.
            if (IsOutputCode(a) && !Holds(g, int(a))) e.OutAddr[++e.OutCount] = int16_t(a);
        }
    }
    // A second pass is needed because GroupInputs depends on every device's links, which are
    // complete only now. For example, a stored trigger of 3 with 2 listed inputs becomes 2, and 0
    // with one input becomes 1.
    for (int g = 1; g <= MaxGroups; ++g) {
        const int n = int(GroupInputs(g).size());
        if (n > 0) GrpEditArray[g].Trigger = int16_t(std::clamp<int>(GrpEditArray[g].Trigger, 1, std::min(n, 3)));
    }
}

bool GroupsModel::InGroup(int address, int g) const
{
    const DevGrpRecord& r = DevGrpArray[address];
    for (int k = 1; k <= r.NumOfGroups; ++k)
        if (r.Grp[k] == g) return true;
    return false;
}

bool GroupsModel::Holds(int g, int address) const
{
    const GrpEditRecord& r = GrpEditArray[g];
    for (int k = 1; k <= r.OutCount; ++k)
        if (r.OutAddr[k] == address) return true;
    return false;
}

bool GroupsModel::IsOfferedInput(int address) const
{
    // Addresses past the project's last device are never offered, whatever their records hold.
    if (address < 1 || address > last_) return false;
    const DeviceRecord& r = DeviceDataArray[address];
    return IsOne(r.Exist) && IsOne(r.DeviceIsIn) && !IsFaultPartOfCard(r);
}

bool GroupsModel::IsLoopOutput(int address) const
{
    if (address < 1 || address > last_) return false;
    const DeviceRecord& r = DeviceDataArray[address];
    // DeviceIsIn must be exactly "0", so a field that is neither "0" nor "1" makes the device
    // neither an offered input nor a loop output.
    return IsOne(r.Exist) && r.DeviceIsIn == QStringLiteral("0") && KindOf(r) != 1;
}

bool GroupsModel::IsOfferedOutput(int address) const
{
    switch (address) {
    case SpecialOutput::AlarmRelay1: return relay1_;
    case SpecialOutput::AlarmRelay2: return relay2_;
    case SpecialOutput::DialerAlarm: return dialer_;
    default: return IsLoopOutput(address);
    }
}

void GroupsModel::PointInfoAt(int address)
{
    // Addresses the window cannot list fall back to 0, so the info line never describes a hidden
    // device.
    info_ = IsOfferedInput(address) || IsOfferedOutput(address) ? address : 0;
}

QString GroupsModel::ItemText(int address) const
{
    // Codes above the loop range get the fixed special text instead of a device name.
    if (address > MaxAddress) return GroupsTexts::SpecialItemText(address, lang_);
    return ZeroPad(address, 3) + QLatin1Char(' ') + DeviceDataArray[address].DeviceName.str();
}

int GroupsModel::ItemAddress(const QString& itemText) { return int(ValInt(itemText.left(3))); }

std::vector<int> GroupsModel::Offered(int g, bool inputs, bool inGroup) const
{
    std::vector<int> list;
    // An invalid group yields empty lists, so every move on an invalid group finds nothing to do.
    if (!ValidGroup(g)) return list;
    for (int d = 1; d <= last_; ++d) {
        // inGroup chooses the side. With true it collects members of g, and with false the offered
        // items that are not members.
        if (inputs ? IsOfferedInput(d) && InGroup(d, g) == inGroup : IsLoopOutput(d) && Holds(g, d) == inGroup)
            list.push_back(d);
    }
    // Special codes are added after the loop, so they always end an output list.
    if (!inputs)
        for (int code : SpecialCodes)
            if (IsOfferedOutput(code) && Holds(g, code) == inGroup) list.push_back(code);
    return list;
}

std::vector<int> GroupsModel::SystemInputs(int g) const { return Offered(g, true, false); }
std::vector<int> GroupsModel::GroupInputs(int g) const { return Offered(g, true, true); }
std::vector<int> GroupsModel::SystemOutputs(int g) const { return Offered(g, false, false); }
std::vector<int> GroupsModel::GroupOutputs(int g) const { return Offered(g, false, true); }

// The addresses of a move that stand in its source list, once each, last address first: the
// order in which the staging list hands them out.
std::vector<int> GroupsModel::Staged(const std::vector<int>& addresses, const std::vector<int>& source) const
{
    // The loop runs over the source, not the request, so addresses not in the source are dropped
    // and duplicates count once. For example, addresses {5,3,9} with source {3,5,7} give {5,3}.
    std::vector<int> staged;
    for (int a : source)
        if (std::find(addresses.begin(), addresses.end(), a) != addresses.end()) staged.push_back(a);
    std::reverse(staged.begin(), staged.end());
    return staged;
}

std::vector<Message> GroupsModel::AddInputs(int g, const std::vector<int>& addresses)
{
    std::vector<Message> refused;
    bool added = false;
    // Only inputs in the system list are taken, which are offered inputs not yet in g, so a link
    // is never doubled.
    for (int a : Staged(addresses, SystemInputs(g))) {
        DevGrpRecord& r = DevGrpArray[a];
        if (r.NumOfGroups < MaxGroupsPerInput) {
            r.Grp[++r.NumOfGroups] = int16_t(g);
            added = true;
        } else {
            refused.push_back(GroupsTexts::TooManyGroups(a, lang_));
        }
    }
    // Any successful add resets a chosen trigger of 2 or 3 back to 1.
    if (added) GrpEditArray[g].Trigger = 1;
    return refused;
}

void GroupsModel::RemoveInputs(int g, const std::vector<int>& addresses)
{
    const std::vector<int> staged = Staged(addresses, GroupInputs(g));
    for (int a : staged) {
        DevGrpRecord& r = DevGrpArray[a];
        const int n = r.NumOfGroups;
        for (int k = 1; k <= n; ++k) {
            if (r.Grp[k] != g) continue;
            // Links are unique, so exactly one slot matches. The last link moves into it, and the
            // count drops once for each staged input.
            r.Grp[k] = r.Grp[n];  // the last link fills the freed slot
            r.Grp[n] = 0;
        }
        --r.NumOfGroups;
    }
    // The trigger is touched only when something was removed, so an empty request keeps it.
    if (!staged.empty()) GrpEditArray[g].Trigger = GroupInputs(g).empty() ? 0 : 1;
}

std::optional<Message> GroupsModel::AddOutputs(int g, const std::vector<int>& addresses)
{
    if (!ValidGroup(g)) return std::nullopt;
    const std::vector<int> staged = Staged(addresses, SystemOutputs(g));
    GrpEditRecord& r = GrpEditArray[g];
    // Every output the group holds counts, also one that is not listed.
    if (int(staged.size()) + r.OutCount > MaxOutputsPerGroup) return GroupsTexts::TooManyOutputs(lang_);
    for (int a : staged) {
        if (r.OutCount >= MaxOutputsPerGroup) break;  // the table holds six, whatever a caller asks
        r.GrpNo = int16_t(g);
        r.OutAddr[++r.OutCount] = int16_t(a);
    }
    return std::nullopt;
}

void GroupsModel::RemoveOutputs(int g, const std::vector<int>& addresses)
{
    if (!ValidGroup(g)) return;
    GrpEditRecord& r = GrpEditArray[g];
    for (int a : Staged(addresses, GroupOutputs(g))) {
        r.GrpNo = int16_t(g);
        for (int k = 1; k <= r.OutCount; ++k) {
            if (r.OutAddr[k] != a) continue;
            // Swap-with-last removal: the output list's order is not kept, and the break relies on
            // each address being held once.
            r.OutAddr[k] = r.OutAddr[r.OutCount];
            r.OutAddr[r.OutCount] = 0;
            --r.OutCount;
            break;
        }
    }
}

int GroupsModel::TriggerOptions(int g) const
{
    // For example, 5 inputs give 3 options, 2 inputs give 2, and 0 inputs give none, so SetTrigger
    // then refuses every k.
    return ValidGroup(g) ? std::min<int>(int(GroupInputs(g).size()), 3) : 0;
}

bool GroupsModel::SetTrigger(int g, int k)
{
    // An invalid g gives 0 options, so it returns false before indexing GrpEditArray.
    if (k < 1 || k > TriggerOptions(g)) return false;
    GrpEditArray[g].Trigger = int16_t(k);
    return true;
}

GroupState GroupsModel::State(int g) const
{
    // Only listed items count: an output held but not offered does not make a group complete.
    const bool inputs = !GroupInputs(g).empty();
    const bool outputs = !GroupOutputs(g).empty();
    if (inputs && outputs) return GroupState::Complete;
    return inputs || outputs ? GroupState::Incomplete : GroupState::Empty;
}

bool GroupsModel::IsIllegal(int g) const { return State(g) == GroupState::Incomplete; }

void GroupsModel::EmptyGroup(int g)
{
    if (!ValidGroup(g)) return;
    // The trigger changes only through RemoveInputs, and only when the group had listed inputs.
    RemoveInputs(g, GroupInputs(g));
    RemoveOutputs(g, GroupOutputs(g));
    GrpEditRecord& r = GrpEditArray[g];
    r.GrpNo = int16_t(g);
    // Held outputs that are not offered, which RemoveOutputs cannot see, are cleared here too.
    r.OutCount = 0;
    r.OutAddr.fill(0);
}

void GroupsModel::DeleteAll()
{
    for (int g = 1; g <= MaxGroups; ++g) EmptyGroup(g);
}

std::vector<Message> GroupsModel::SpecialDialer()
{
    std::vector<Message> messages;
    if (!dialer_) return messages;
    // Both groups are emptied first, so their former members become candidates again in
    // SystemInputs.
    for (int g : {31, 32}) {
        RemoveInputs(g, GroupInputs(g));
        RemoveOutputs(g, GroupOutputs(g));
    }
    BuildDialerGroup(31, {DeviceKind::SmokeDetector, DeviceKind::HeatDetector, DeviceKind::BeamCard}, 2, messages);
    BuildDialerGroup(32, {DeviceKind::RedCallPoint, DeviceKind::YellowCallPoint, DeviceKind::AlarmFaultCard}, 1, messages);
    return messages;
}

void GroupsModel::BuildDialerGroup(int g, const std::vector<int>& kinds, int needed, std::vector<Message>& messages)
{
    const std::vector<int> candidates = SystemInputs(g);
    if (candidates.empty()) {
        messages.push_back(GroupsTexts::DialerShortage(g, lang_));
        return;
    }
    // The name is set as soon as there are candidates, so a group that later hits a shortage still
    // gets renamed.
    GrpEditArray[g].GrpName = GroupsTexts::DialerGroupName(g, lang_);
    std::vector<int> picked, full;
    for (int a : candidates) {
        const int kind = KindOf(DeviceDataArray[a]);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        picked.push_back(a);
        // Full inputs stay in picked: AddInputs then refuses them one by one with their own
        // messages.
        if (DevGrpArray[a].NumOfGroups >= MaxGroupsPerInput) full.push_back(a);
    }
    if (int(picked.size()) < needed) {
        messages.push_back(GroupsTexts::DialerShortage(g, lang_));
        return;
    }
    // Too few with room for this group: the group stays empty instead of needing more alarms
    // than it has inputs.
    if (int(picked.size() - full.size()) < needed) {
        // For example, group 31 needs 2. With 3 matching inputs of which 2 are full, only 1 has
        // room, so nothing is added and the full ones are named.
        messages.push_back(GroupsTexts::DialerNoRoom(g, full, lang_));
        return;
    }
    for (Message& m : AddInputs(g, picked)) messages.push_back(std::move(m));
    if (auto m = AddOutputs(g, {SpecialOutput::DialerAlarm})) messages.push_back(*m);
    // At least needed inputs were added, so option needed is among those offered and SetTrigger
    // succeeds.
    SetTrigger(g, needed);
}

void GroupsModel::Save()
{
    for (int g = 1; g <= MaxGroups; ++g) {
        // An illegal group loses what it lists. The second check runs after the first, so each
        // group ends either complete or without listed items.
        if (!GroupInputs(g).empty() && GroupOutputs(g).empty()) RemoveInputs(g, GroupInputs(g));
        if (!GroupOutputs(g).empty() && GroupInputs(g).empty()) RemoveOutputs(g, GroupOutputs(g));
    }

    for (int d = 1; d <= last_; ++d) {
        DeviceRecord& r = DeviceDataArray[d];
        // Only existing inputs get their group fields written, and outputs keep their stored
        // memberships.
        if (!IsOne(r.DeviceIsIn) || !IsOne(r.Exist)) continue;
        const DevGrpRecord& e = DevGrpArray[d];
        r.NumOfGroups = Str(e.NumOfGroups);  // left-aligned: 2 is "2 "
        for (int k = 1; k <= MaxGroupsPerInput; ++k) {
            // Every slot up to MaxGroupsPerInput is written, empty ones as 0, so links left from
            // before do not remain past the new count.
            r.Grp[k] = ZeroPad(e.Grp[k], 2);
        }
        r.WithAlarmGroup = e.NumOfGroups > 0 ? "1" : "0";
    }

    for (int g = 1; g <= MaxGroups; ++g) {
        const GrpEditRecord& e = GrpEditArray[g];
        OutGrpRecord& r = OutGrpArray[g];
        r.GrpNo = ZeroPad(g, 2);
        r.GrpName = e.GrpName;
        r.Trigger = Str(e.Trigger);
        r.OutCount = Str(e.OutCount);
        for (int k = 1; k <= MaxOutputsPerGroup; ++k) r.OutAddr[k] = ZeroPad(e.OutAddr[k], 3);
    }
    // Counted from the records just written, not from the editing tables.
    NumOfActiveGroups = int16_t(ProjectWhole::ActiveGroups(DeviceDataArray, OutGrpArray));
    DataChanged = true;
}

// The model writes to the shared project only in Save, so clearing the flag is all that No needs.
void GroupsModel::Discard() { DataChanged = false; }
