#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// A local store kept as one JSON file, <data directory>/<name>.json. data() is the store's object:
// ints, doubles, booleans, strings, arrays and nested objects keep their types on disk and back
// (3 stays an integer, 3.0 a double); data().contains(key) is the own-key test.
// Main thread only.
class SharedObject {
  public:
    // The store of that name, read from its file on first use; the same object for the same name (and
    // data directory) for the rest of the run. A name with '/' or '\\', or starting with '.', is refused:
    // nullptr and a line on stderr.
    // Backup: <name>.json.backup holds a copy of the last content the owner accepted (accept()) or wrote
    // (flush()); nothing else ever replaces it. It is read without following a symbolic link: a link, or
    // a backup that cannot be read, is never written over (said on stderr).
    // Missing: a store that is missing while its backup parses starts from the backup (written back as
    // the store), and says so on stderr.
    // Damage: content that does not parse, is not an object, is larger than 16 MB or is not a regular
    // file (a folder, a FIFO, a device) is renamed aside to <name>.json.corrupt-<time> (never deleted),
    // and the store starts from its backup (written back as the store), or empty when there is no usable
    // backup; a backup that is damaged too is renamed aside the same way. One line on stderr tells what
    // became of each file. Within an object, bytes that are not UTF-8 are
    // replaced with U+FFFD and whatever is nested deeper than 64 is dropped; the rest of the store is
    // kept, the file as found is kept aside (keepAside) and the repaired store written over it, with one
    // line on stderr naming what was replaced or dropped.
    // A file that exists but cannot be read (no permission, an I/O error), or a data folder that cannot
    // be used, is left where it is: the store opens empty and is not written during this run.
    // Temporary files of this store left by a writer that died mid-flush are removed.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    ~SharedObject();
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;

    nlohmann::json& data() { return mData; }
    const std::string& name() const { return mName; }
    const std::filesystem::path& path() const { return mPath; }

    // Writes the data to a temporary file next to the store, syncs it and renames it over the store, so
    // the file always holds either the old or the new content, then the backup the same way. On failure
    // (disk full, read-only folder) the old file stays as it was, the reason goes to stderr and the
    // result is false. What the owner writes is good content: from now on it may replace the backup.
    bool flush();

    // The owner has checked the data as read and found it good: the backup may be refreshed from it,
    // now when the file holds it unchanged, and at every later write.
    void accept();

    // The backup's content as read when the store was opened, when it parsed; null otherwise. For the
    // owner's checks: a value missing or bad in the store may be good there.
    const nlohmann::json* backup() const { return mBackup.is_object() ? &mBackup : nullptr; }

    // Copies the store's file as it is now to <name>.json.kept-<time> and names the copy on stderr.
    // Returns the copy's path, or an empty path when there was nothing to copy or the copy failed. When
    // a file exists but no copy can be written (a full disk), the store is not written until a later
    // flush has made the copy; a file that cannot be read is not written during this run.
    std::filesystem::path keepAside();

    // Why the store's data is not on disk: the errno value of the last failed write or copy, or of what
    // keeps this run from writing; 0 once a flush has succeeded (and before any write).
    int saveError() const { return mSaveError; }

    // The last write of the store or of its backup failed for a reason that may pass (a full disk, a
    // folder made writable again): a later retryFailedSaves() may still save it. False when this run
    // does not write the store at all.
    bool retryPending() const { return (mSaveError != 0 && !mWritesRefused) || mBackupOwed; }

    // Flushes again every open store whose last write failed. A failure for the reason already reported
    // is not reported again, so a timer may call it. True when none is left unsaved that way.
    static bool retryFailedSaves();

    // Flushes every open store whose data differs from what was last read or written, or whose last
    // write (or its backup's) failed: for the end of the run (the window closed, SIGTERM, quit()). A
    // store that cannot be saved then says so.
    static void flushAll();

    // Takes the data folder for this process for the rest of its life (an advisory lock on a file in
    // it, taken on a read-only descriptor when the file cannot be written). False, with the reason in
    // `problem` (one line naming the folder or the lock file and the system's error), when another
    // process holds it, when the folder cannot be made or is not a folder, or when the lock file is a
    // symbolic link (never followed), is not a regular file or a folder, or cannot be opened at all. A
    // folder where no lock file can be made (read-only) or that does not lock (some network file
    // systems) is not refused here: its stores report what they can.
    static bool lockDataDirectory(std::string* problem = nullptr);

    // Where stores live: the directory set here (from the --data-dir option), else
    // $ARITHMETIC_TRAINER_DATA_DIR, else $XDG_DATA_HOME/arithmetic-trainer, else
    // ~/.local/share/arithmetic-trainer. Created on first use. An empty path returns to the default.
    static std::filesystem::path dataDirectory();
    static void setDataDirectory(const std::filesystem::path& directory);

    // Tests: forgets every open store, so the next getLocal reads its file again.
    static void clearCache();

    // Tests: from now on every open of a store file for reading (Step::Open) or every write to a file
    // (Step::Write) fails with the errno value `error`; 0 ends it. With a file name (as "x.json.backup"),
    // only that file's fail. Stands in for an unreadable file or a full disk, which a test running as
    // root cannot otherwise produce.
    enum class Step { Open, Write };
    static void failForTesting(Step step, int error, const std::string& fileName = {});

  private:
    enum class BackupState { Absent, Good, Damaged, Unreadable };

    SharedObject(std::string name, std::filesystem::path path);
    void load();
    void readBackup();
    void removeStaleTemporaryFiles();
    bool moveDamagedFileAside(const std::string& reason, const std::string& startedFrom = "empty");
    // After damage, or when the store is missing: the backup's content, when it parses, becomes the
    // store's data. `reason` is what is wrong with the store; empty when it is missing.
    void startFromBackup(const std::string& reason);
    // For the line about a damaged or missing store: what became of a backup that could not be used.
    std::string backupFate();
    // Writes the store, then its backup when the owner has accepted the data.
    bool save();
    void writeBackup(const std::string& text, bool report = true);
    std::filesystem::path backupPath() const;
    std::string serialized() const;
    void refuseWrites(int error);
    bool retry();

    std::string mName;
    std::filesystem::path mPath;
    nlohmann::json mData = nlohmann::json::object();
    // A damaged file that could not be moved aside: it must not be overwritten.
    bool mDamagedFileInPlace = false;
    // The file could not be read or copied, or the folder is unusable: nothing is written this run (the
    // reason was reported once).
    bool mWritesRefused = false;
    // A safety copy was asked for and could not be written: the next flush makes it first.
    bool mSafetyCopyOwed = false;
    int mSaveError = 0;
    // What the file holds as far as this run knows (serialized()): the data differs from it when a
    // change is not saved yet. mOnDiskRead: the file was read or written whole with that content.
    std::string mOnDisk;
    bool mOnDiskRead = false;
    // The backup as found at the start, and why it cannot be used.
    nlohmann::json mBackup;
    BackupState mBackupState = BackupState::Absent;
    std::string mBackupProblem;
    // The owner accepted or wrote the data: only then may it replace the backup.
    bool mBackupAllowed = false;
    // The backup cannot be read, or is a link: it is never written over this run (said once).
    bool mBackupRefused = false;
    // The backup could not be written: reported once, tried again with the store's retries.
    bool mBackupOwed = false;
    // A retry that fails again for the same reason says nothing.
    bool mRetrying = false;
};

} // namespace platform
