#include "category_store.h"

#include "category_file.h"
#include "category_table.h"
#include "list_grid_model.h"
#include "module1.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

StoreResult failure(const QString& message) {
    return {StoreResult::Failed, message};
}

void makeLastLocationCurrent(ListGridModel& list) {
    list.setRow(list.Rows() - 1);
    list.setCol(3);
}

// How an open file looks from outside; nothing when it cannot be told.
std::optional<struct stat> statOf(const QFileDevice& file) {
    struct stat info;
    if (::fstat(file.handle(), &info) != 0)
        return std::nullopt;
    return info;
}

// Whether something wrote to a file between two looks at it.
bool writtenBetween(const struct stat& before, const struct stat& after) {
    return before.st_size != after.st_size || before.st_mtim.tv_sec != after.st_mtim.tv_sec ||
           before.st_mtim.tv_nsec != after.st_mtim.tv_nsec;
}

enum class FileCheck { Unchanged, Changed, Unknown };

// Whether the file at path still holds the bytes the stamp describes, whatever its time says: a file only
// touched, or written again with the same bytes, is no change. A file removed since is no change either: writing
// it again loses nothing. Unknown when it is there but cannot be read, or is no regular file. The file checked
// is left open in old, and checked holds how it looked once read.
FileCheck checkUnchanged(const CategoryFileStamp& loaded, const QString& path, QFile& old,
                         std::optional<struct stat>& checked) {
    switch (openRegularFile(path, old)) {
    case ReadStatus::Missing:
        return FileCheck::Unchanged;
    case ReadStatus::Unreadable:
        return FileCheck::Unknown;
    case ReadStatus::Read:
        break;
    }
    if (!loaded.existed)
        return FileCheck::Changed;
    const std::optional<struct stat> before = statOf(old);
    if (!before)
        return FileCheck::Unknown;
    if (before->st_size != loaded.size)
        return FileCheck::Changed;
    const std::optional<size_t> digest = CategoryFile::digest(old);
    const std::optional<struct stat> after = statOf(old);
    if (!digest || !after)
        return FileCheck::Unknown;
    // A write during the read may have landed in a part already read, which the digest cannot tell.
    if (writtenBetween(*before, *after) || *digest != loaded.digest)
        return FileCheck::Changed;
    checked = after;
    return FileCheck::Unchanged;
}

// The new file is the writer's own; it takes the old file's group where the writer may give it that one.
void keepGroupOf(const QString& path, const QFileDevice& file) {
    struct stat old;
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    // Refused where the writer is no member of that group: the new file then keeps the writer's.
    [[maybe_unused]] const int refused = ::fchown(file.handle(), static_cast<uid_t>(-1), old.st_gid);
}

enum class LoadFailure { CannotRead, Damaged };

StoreResult loadFailed(Module1& state, const QString& fileName, LoadFailure why) {
    state.CurrentCsvFile.clear();
    state.UnreadableCsvFile = fileName;
    state.UnreadableCsvFileDamaged = why == LoadFailure::Damaged;
    return failure(
        why == LoadFailure::Damaged
            ? u"カテゴリファイル「%1」には読み取れない文字が含まれています。このカテゴリへの変更は保存されません。"_s
                  .arg(fileName)
            : u"カテゴリファイル「%1」を読み込めませんでした。"_s.arg(fileName));
}

// Replaces the file CurrentCsvFile names with the list's entry rows, however many.
StoreResult replaceFile(Module1& state, ListGridModel& list, const QString& programFolder) {
    const QString fileName = state.CurrentCsvFile;
    const QString path = categoryFilePath(programFolder, fileName);
    const QString cannotSave = u"カテゴリファイル「%1」を保存できませんでした。"_s.arg(fileName);

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(cannotSave);
    // The old file stays whole until the new one is complete on disk; a file left uncommitted is thrown away.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(cannotSave);
    const CategoryFileStamp& loaded = state.LoadedCsvFile;
    const bool stamped = loaded.fileName == fileName;
    const QByteArray bytes =
        CategoryFile::format(list.entries(), stamped ? loaded.encoding : CategoryFile::Encoding::Cp932);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failure(cannotSave);
    keepGroupOf(path, file);
    if (::fsync(file.handle()) != 0)
        return failure(cannotSave);

    // Another program, or another Velmora, may have written the file since the list was read from it: its
    // entries are not replaced by a list that never held them. The check comes last, so that only the rename
    // follows it.
    QFile old;
    std::optional<struct stat> checked;
    if (stamped) {
        switch (checkUnchanged(loaded, path, old, checked)) {
        case FileCheck::Unchanged:
            break;
        case FileCheck::Changed:
            return {
                StoreResult::NotSaved,
                u"カテゴリファイル「%1」は読み込んだ後にほかで変更されたため、この一覧への変更は保存されませんでした。"_s
                    .arg(fileName)};
        case FileCheck::Unknown:
            return failure(cannotSave);
        }
    }
    if (!file.commit())
        return failure(cannotSave);
    // No check can keep a write from landing between it and the rename; one that did went with the old file, still
    // open here, and the user hears of it.
    StoreResult result;
    if (checked) {
        const std::optional<struct stat> now = statOf(old);
        if (!now || writtenBetween(*checked, *now))
            result.message =
                u"カテゴリファイル「%1」は、この一覧を保存している間にほかでも変更されたため、その変更は上書きされました。"_s
                    .arg(fileName);
    }

    // The file written is now the one the list was read from, in the encoding it was written in.
    state.LoadedCsvFile = {fileName, true, bytes.size(), CategoryFile::digest(bytes),
                           bytes.startsWith(CategoryFile::Utf8Bom) ? CategoryFile::Encoding::Utf8
                                                                   : CategoryFile::Encoding::Cp932};
    list.clearModified();

    if (list.Rows() > 1) {
        state.CurrentRecord = list.entries().constLast();
        makeLastLocationCurrent(list);
    }
    return result;
}

} // namespace

QString categoryFilePath(const QString& programFolder, const QString& fileName) {
    return programFolder + "/CSV/"_L1 + fileName;
}

StoreResult LoadCategoryList(Module1& state, ListGridModel& list, const QString& programFolder,
                             const QString& fileName) {
    list.setRows(1);
    list.clearModified();
    state.ListEmptiedByRemoval = false;
    state.UnreadableCsvFile.clear();
    state.UnreadableCsvFileDamaged = false;
    state.LoadedCsvFile = {};
    QFile file;
    switch (openRegularFile(categoryFilePath(programFolder, fileName), file)) {
    case ReadStatus::Missing:
        state.CurrentCsvFile = fileName;
        state.LoadedCsvFile.fileName = fileName;
        return {};
    case ReadStatus::Unreadable:
        return loadFailed(state, fileName, LoadFailure::CannotRead);
    case ReadStatus::Read:
        break;
    }

    // Taken before the read: a file that grows meanwhile is then changed to the write-back's eyes.
    const std::optional<struct stat> info = statOf(file);
    CategoryFile::Reading reading;
    std::optional<QList<CatalogEntry>> read = info ? CategoryFile::read(file, reading) : std::nullopt;
    if (!read)
        return loadFailed(state, fileName, LoadFailure::CannotRead);
    QList<CatalogEntry> entries = *std::move(read);
    if (!entries.isEmpty()) {
        state.CurrentRecord = entries.constLast();
        list.appendEntries(std::move(entries));
        list.clearModified();
        makeLastLocationCurrent(list);
    }
    if (!reading.intact)
        return loadFailed(state, fileName, LoadFailure::Damaged);
    state.LoadedCsvFile = {fileName, true, static_cast<qint64>(info->st_size), reading.digest, reading.encoding};
    state.CurrentCsvFile = fileName;
    return {};
}

QString whyUnreadable(const Module1& state) {
    return (state.UnreadableCsvFileDamaged ? u"カテゴリファイル「%1」には読み取れない文字が含まれているため"_s
                                           : u"カテゴリファイル「%1」を読み込めなかったため"_s)
        .arg(state.UnreadableCsvFile);
}

StoreResult SaveCurrentList(Module1& state, ListGridModel& list, const QString& programFolder) {
    // The removal is answered by this write-back alone: a list emptied later by a page switch is no removal.
    const bool removed = std::exchange(state.ListEmptiedByRemoval, false);
    // A list that holds what its file held is not written: the file keeps its bytes, line ends and encoding.
    if (!state.ListDirty || state.CurrentCategory == CategoryTable::RegistrationPage ||
        (list.Rows() == 1 && !removed) || !list.isModified())
        return {StoreResult::Skipped, {}};
    if (!state.UnreadableCsvFile.isEmpty())
        return {StoreResult::NotSaved, whyUnreadable(state) + u"、このカテゴリへの変更は保存されませんでした。"_s};
    if (state.CurrentCsvFile.isEmpty())
        return {StoreResult::Skipped, {}};
    const StoreResult result = replaceFile(state, list, programFolder);
    // A failed write-back keeps the list as it was for another try.
    if (result.failed())
        state.ListEmptiedByRemoval = removed;
    return result;
}

StoreResult WriteListBack(Module1& state, ListGridModel& list, const QString& programFolder) {
    if (state.CurrentCsvFile.isEmpty() || list.Rows() == 1)
        return {StoreResult::Skipped, {}};
    return replaceFile(state, list, programFolder);
}
