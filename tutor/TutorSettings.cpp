/*
 * Describes the tutor's stored settings as one table of keys, each with its stored name, kind,
 * default text and number of choices, and drives defaults, loading and saving from that table in
 * its order. Tick states and choices are parsed into optionals that stay empty when the stored
 * text is not valid. Flags are true only for the exact text "True". Saving writes every key, uses
 * the default text for an empty optional, and calls sync once at the end.
 */
#include "tutor/TutorSettings.h"

#include "platform/core/Seams.h"

namespace kestrune::tutor {

namespace {

QString text(const char* s) { return QLatin1String(s); }

// Gives the address of the optional field behind a tick-state setting, and nullptr for any other
// setting. Callers dereference it only for keys whose kind is TickState, so this switch and the
// table must name the same settings.
std::optional<bool>* tickField(TutorSettings& s, TutorSetting setting)
{
    switch (setting) {
    case TutorSetting::MajorArcana: return &s.majorArcana;
    case TutorSetting::MinorArcana: return &s.minorArcana;
    case TutorSetting::Cups: return &s.groups[0];
    case TutorSetting::Wands: return &s.groups[1];
    case TutorSetting::Pentacles: return &s.groups[2];
    case TutorSetting::Swords: return &s.groups[3];
    default: return nullptr;
    }
}

// Same mapping for the two Choice settings; any other setting yields nullptr.
std::optional<int>* choiceField(TutorSettings& s, TutorSetting setting)
{
    switch (setting) {
    case TutorSetting::TestType: return &s.testType;
    case TutorSetting::Difficulty: return &s.difficulty;
    default: return nullptr;
    }
}

} // namespace

// Built once on the first call. The last column is the number of choices of a Choice key: TestType
// with 2 accepts 0..1, and Difficulty with 3 accepts 0..2.
const QList<TutorSettingKey>& tutorSettingKeys()
{
    static const QList<TutorSettingKey> keys = {
        {TutorSetting::MajorArcana, text("MajorArcana"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::MinorArcana, text("MinorArcana"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::Cups, text("Cups"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::Wands, text("Wands"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::Pentacles, text("Pentacles"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::Swords, text("Swords"), SettingKind::TickState, text("1"), 0},
        {TutorSetting::TestType, text("TestType"), SettingKind::Choice, text("1"), 2},
        {TutorSetting::Difficulty, text("Difficulty"), SettingKind::Choice, text("0"), 3},
        {TutorSetting::RunAtSysTray, text("RunAtSysTray"), SettingKind::Flag, text("False"), 0},
    };
    return keys;
}

// Linear search over the table. Each TutorSetting value has an entry, which is why falling off the
// loop is marked unreachable.
const TutorSettingKey& tutorSettingKey(TutorSetting setting)
{
    for (const TutorSettingKey& k : tutorSettingKeys()) {
        if (k.setting == setting)
            return k;
    }
    Q_UNREACHABLE();
}

QString tickStateText(bool ticked) { return ticked ? text("1") : text("0"); }

// Surrounding blanks are ignored: " 1 " gives true and "0" gives false, while "2", "yes" or ""
// give no value.
std::optional<bool> parseTickState(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || (n != 0 && n != 1))
        return std::nullopt;
    return n == 1;
}

// With choices = 3, "2" gives 2, while "3", "-1" or "x" give no value.
std::optional<int> parseChoice(const QString& value, int choices)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n < 0 || n >= choices)
        return std::nullopt;
    return n;
}

// Default texts go through the same parsers as loaded texts, so a default and a freshly loaded
// default come out in the same form.
TutorSettings TutorSettings::defaults()
{
    TutorSettings s;
    for (const TutorSettingKey& k : tutorSettingKeys()) {
        switch (k.kind) {
        case SettingKind::TickState: *tickField(s, k.setting) = parseTickState(k.defaultValue); break;
        case SettingKind::Choice: *choiceField(s, k.setting) = parseChoice(k.defaultValue, k.choices); break;
        case SettingKind::Flag: s.runAtSysTray = k.defaultValue == QLatin1String("True"); break;
        }
    }
    return s;
}

TutorSettings loadTutorSettings(platform::SettingsStore& store)
{
    TutorSettings s;
    for (const TutorSettingKey& k : tutorSettingKeys()) {
        // The key's default text is passed as the fallback value of the store lookup.
        const QString value = store.value(k.key, k.defaultValue);
        switch (k.kind) {
        case SettingKind::TickState: *tickField(s, k.setting) = parseTickState(value); break;
        case SettingKind::Choice: *choiceField(s, k.setting) = parseChoice(value, k.choices); break;
        case SettingKind::Flag: s.runAtSysTray = value == QLatin1String("True"); break;
        }
    }
    return s;
}

void saveTutorSettings(platform::SettingsStore& store, const TutorSettings& settings)
{
    // A copy, because tickField and choiceField take a non-const reference.
    TutorSettings s = settings;
    for (const TutorSettingKey& k : tutorSettingKeys()) {
        switch (k.kind) {
        case SettingKind::TickState: {
            const std::optional<bool> v = *tickField(s, k.setting);
            // A tick state that holds no value is written as the key's default text, "1" for every
            // tick key in the table.
            store.setValue(k.key, v ? tickStateText(*v) : k.defaultValue);
            break;
        }
        case SettingKind::Choice: {
            const std::optional<int> v = *choiceField(s, k.setting);
            store.setValue(k.key, v ? QString::number(*v) : k.defaultValue);
            break;
        }
        case SettingKind::Flag:
            store.setValue(k.key, s.runAtSysTray ? text("True") : text("False"));
            break;
        }
    }
    // Flushed once, after every key has been written.
    store.sync();
}

// Writes and flushes only the RunAtSysTray key, leaving every other stored key as it is.
void saveRunAtSysTray(platform::SettingsStore& store, bool ticked)
{
    store.setValue(tutorSettingKey(TutorSetting::RunAtSysTray).key, ticked ? text("True") : text("False"));
    store.sync();
}

} // namespace kestrune::tutor
