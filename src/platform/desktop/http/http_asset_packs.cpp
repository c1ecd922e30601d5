/*
 * Fetches packs over HTTP and keeps each on disk beside a tag, so that a later request can ask the
 * host only for a changed pack. Retrieve adds a job and hands out its request; the HTTP answer
 * starts a worker task that checks and stores the bytes, and the step on OnAnswers watches that
 * task and publishes the bundle. The callback and the task both hold a reference to the job, so it
 * stays in the list until its task is done.
 */
#include <list>

#include "engine/scene/worker_task.h"
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/device/files.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/outside/asset_packs.h"
#include "platform/service_settings.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using Status = AssetPacks::Request::Status;

constexpr std::size_t kLargestPack = 64 << 20;
constexpr double kTimeoutSeconds = 120;
// With a copy to fall back on, a silent host is not worth a long wait.
constexpr double kRefreshTimeoutSeconds = 15;

fs::path TagFile(const fs::path& pack) {
    return fs::path(pack).replace_extension(".tag");
}

// What arrived, if it is sound, or else the copy from an earlier time.
Bundle Unpack(const HttpResponse& response, const fs::path& file) {
    // The pack is written before its tag, and the tag only if the pack was. A new tag beside old
    // bytes would make the host report no change for a pack that is not here.
    if (Bundle fresh = response.IsOk() ? Bundle::FromBytes(response.body) : Bundle()) {
        // A copy that cannot be kept is fetched again next time.
        std::ignore = ReplaceFile(file, response.body, Durability::Process) &&
                      ReplaceFile(TagFile(file), response.entityTag, Durability::Process);
        return fresh;
    }
    Bundle kept = Bundle::FromFile(file);
    std::error_code ignored;
    // Without its tag the next request asks for the whole pack. Advance also reads the missing tag
    // as the sign of a damaged copy.
    if (!kept) fs::remove(TagFile(file), ignored);
    return kept;
}

class HttpAssetPacks final : public AssetPacks, public Object {
public:
    explicit HttpAssetPacks(fs::path folder) : _folder(std::move(folder)) {
        World::Current().OnAnswers.Add(
            this, [this] { _jobs.remove_if([this](Job& job) { return Advance(job); }); });
    }

    // The request is shared, so it outlives the job. It can end as Done with an empty bundle, when
    // neither the host nor the disk gave a sound pack.
    std::shared_ptr<const Request> Retrieve(const std::string& name) override {
        Job& job = _jobs.emplace_back();
        job.name = EscapeUriData(name);
        job.file = _folder / (job.name + ".pack");
        // Only a pack with no file on disk waits; one with a file is asked for even on cellular
        // data.
        if (IsHeldBack() && !fs::exists(job.file)) {
            job.request->status = Status::WaitingForWifi;
        } else {
            Fetch(job);
        }
        return job.request;
    }

    void ShowCellularDataConfirmation(std::function<void(bool)> onAnswer) override {
        Sheet::Show("CellularSheet", [this, onAnswer = std::move(onAnswer)](bool isAccepted) {
            _mayUseCellularData = isAccepted;
            onAnswer(isAccepted);
        });
    }

private:
    struct Job {
        std::string name;
        fs::path file;
        std::shared_ptr<Request> request = std::make_shared<Request>();
        bool hadCopy = false;
        // The task writes `unpacked`, so it must be the first to go.
        Bundle unpacked;
        std::optional<WorkerTask> unpacking;
    };

    bool IsHeldBack() const { return Faults::Instance().isOnCellularData && !_mayUseCellularData; }

    void Fetch(Job& job) {
        const std::string tag = ReadWholeFile(TagFile(job.file)).value_or("");
        job.hadCopy = !tag.empty();
        job.request->status = Status::Fetching;
        // On a second fetch the finished task is still here, and Advance would take it for the new
        // answer.
        job.unpacking.reset();

        HttpRequest request{.url = ServiceSettings::Instance().Url("assetPacks") + '/' + job.name,
                            .timeoutSeconds = job.hadCopy ? kRefreshTimeoutSeconds : kTimeoutSeconds,
                            .largestAnswer = kLargestPack,
                            .service = Outside::AssetPacks};
        if (job.hadCopy) request.headers.push_back("If-None-Match: " + tag);
        World::Current().Service<Http>().Send(std::move(request), [&job](const HttpResponse& response) {
            job.unpacking.emplace([&job, response] { job.unpacked = Unpack(response, job.file); });
        });
    }

    // True when the job is over.
    bool Advance(Job& job) {
        if (job.request->status == Status::WaitingForWifi && !IsHeldBack()) Fetch(job);
        if (!job.unpacking || !job.unpacking->IsDone()) return false;
        // Say the host reports no change but the pack file is damaged: Unpack gave nothing and
        // removed the tag, so the pack is fetched again. That fetch finds no tag and sets hadCopy
        // to false, so it is the last.
        if (!job.unpacked && job.hadCopy && !fs::exists(TagFile(job.file))) {
            Fetch(job);  // The copy was damaged, so ask for the whole.
            return false;
        }
        *job.request = {Status::Done, job.unpacked};
        return true;
    }

    fs::path _folder;
    // A list, because removing one job must not move the others.
    std::list<Job> _jobs;
    bool _mayUseCellularData = false;
};

}  // namespace

std::unique_ptr<AssetPacks> MakeHttpAssetPacks(fs::path cacheFolder) {
    return std::make_unique<HttpAssetPacks>(std::move(cacheFolder));
}

}  // namespace gh
