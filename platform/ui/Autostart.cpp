/*
 * Builds, detects and removes the per-user freedesktop autostart entry that launches the running
 * program with " /STARTUP". startupEntryText assembles the file from the title and startupCommand,
 * which first quotes the executable for the Exec line and then applies the string-value escapes on
 * top. writeStartupEntry creates the folder, saves the text with saveFile and turns every failure,
 * including thrown exceptions, into a StartupEntryError. SetStartupEntry adds the user-facing
 * message box. IsStartupEntryPresent reads the file back and ignores an entry that desktop
 * settings switched off.
 */
#include "platform/ui/Autostart.h"

#include "platform/core/AppInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Installed.h"
#include "platform/core/SaveFile.h"
#include "platform/core/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <filesystem>
#include <system_error>

namespace kestrune::platform {

namespace {

// Inside a quoted Exec argument: ", `, $ and \ take a backslash, and % is
// doubled so it is not read as a field code.
QString quoteExecArgument(const QString& argument)
{
    // Room for the argument plus the two enclosing quotes; escapes may still grow the string past
    // this.
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (QChar c : argument) {
        // Example: a"b becomes "a\"b" and 50% becomes "50%%".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

// The escapes of a desktop entry's string values, applied to the whole value.
QString escapeValue(const QString& value)
{
    QString escaped;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Builds a failed outcome; a default StartupEntryError with Step::None means success.
StartupEntryError failure(StartupEntryError::Step step, int code, QString description)
{
    StartupEntryError e;
    e.step = step;
    e.code = code;
    e.description = std::move(description);
    return e;
}

StartupEntryError writeEntry(bool enable)
{
    // Removing needs no folder: there is nothing to remove when it is missing.
    if (!enable) {
        // The result is ignored, so a missing file or a failed removal both count as success.
        QFile::remove(startupEntryPath());
        return {};
    }
    const QString folder = autostartFolder();
    std::error_code ec;
    const std::filesystem::path folderPath(folder.toStdString());
    // The error_code overload reports failure through ec instead of throwing.
    std::filesystem::create_directories(folderPath, ec);
    // create_directories can succeed while the path is a plain file, so the type is checked too.
    // An error from is_directory itself is kept as it is.
    if (!ec && !std::filesystem::is_directory(folderPath, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return failure(StartupEntryError::Step::Opening, ec.value(), QString::fromStdString(ec.message()));

    QString reason;
    int code = 0;
    // saveFile fills in reason and code only on failure; both are passed on as the Setting step's
    // code and description.
    if (!saveFile(startupEntryPath(), startupEntryText(launcherPath()), &reason, &code))
        return failure(StartupEntryError::Step::Setting, code, reason);
    return {};
}

} // namespace

QString StartupEntryError::message() const
{
    // Example: Setting with code 13 gives "Error 13 setting key\r\nPermission denied"; Other gives
    // just "13 Permission denied".
    switch (step) {
    case Step::None: return QString();
    case Step::Opening:
        return QStringLiteral("Error ") + QString::number(code) + QStringLiteral(" opening key\r\n") + description;
    case Step::Setting:
        return QStringLiteral("Error ") + QString::number(code) + QStringLiteral(" setting key\r\n") + description;
    case Step::Other: return QString::number(code) + QLatin1Char(' ') + description;
    }
    // Reached only for a step value outside the enumerators.
    return QString();
}

QString startupEntryPath()
{
    return QDir(autostartFolder()).filePath(executableBaseName() + QStringLiteral(".desktop"));
}

QString startupCommand(const QString& executable)
{
    // Quoting comes first, then the value escapes. For example /opt/a"b becomes "/opt/a\"b", and
    // its backslash is then doubled, giving "/opt/a\\"b" /STARTUP.
    return escapeValue(quoteExecArgument(executable) + QStringLiteral(" /STARTUP"));
}

QByteArray startupEntryText(const QString& executable)
{
    // Desktop entries are UTF-8 with LF line ends: that is what the session
    // managers that read them accept.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=")
                       + escapeValue(appinfo::title()) + QStringLiteral("\nExec=") + startupCommand(executable)
                       + QStringLiteral("\nTerminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n");
    // The text is built with "\n" only, so the UTF-8 bytes carry LF line ends.
    return text.toUtf8();
}

bool IsStartupEntryPresent()
{
    QFile file(startupEntryPath());
    // A missing path, a folder at that path, or an unreadable file all read as "not present".
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // An entry the desktop's own start-up settings switched off does not run
    // at log-on, so it does not count (and is not switched back on).
    bool inMainGroup = false;
    while (!file.atEnd()) {
        // Lines are trimmed, but keys are matched whole, so only the exact forms "Hidden=true" and
        // "X-GNOME-Autostart-enabled=false" switch the entry off.
        const QByteArray line = file.readLine().trimmed();
        // Each group header resets the flag, so only keys inside the [Desktop Entry] group are
        // considered.
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

StartupEntryError writeStartupEntry(bool enable)
{
    // Exceptions from the filesystem, QString or saveFile calls are reported as Step::Other
    // instead of escaping to the caller.
    try {
        return writeEntry(enable);
    } catch (const std::system_error& e) {
        // A system_error keeps its platform code; any other exception is reported with code 0.
        return failure(StartupEntryError::Step::Other, e.code().value(), QString::fromLocal8Bit(e.what()));
    } catch (const std::exception& e) {
        return failure(StartupEntryError::Step::Other, 0, QString::fromLocal8Bit(e.what()));
    }
}

bool SetStartupEntry(bool enable, QWidget* parent)
{
    // The error text is shown in an OK box with no icon and the program title as its caption.
    const StartupEntryError error = writeStartupEntry(enable);
    if (error)
        showMessage(parent, error.message(), MsgButtons::Ok, MsgIcon::None);
    return !error;
}

} // namespace kestrune::platform
