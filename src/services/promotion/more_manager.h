#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/objects/manager.h"
#include "engine/resources/sprites/sprite.h"
#include "services/promotion/promotion_list.h"

namespace gh {

enum class LoadSceneMode { Single, Additive };

// Fetches the list of the publisher's other games, and decides whether "MoreScene" shows them.
class MoreManager final : public Manager<MoreManager> {
public:
    struct IconInfo {
        std::string strPackage;
        Sprite picture;
        bool isInstalled = false;
    };

    // The callback, which may be empty, runs once everything is ready: never, for a list of under 12 games.
    void Init(const std::string& packageName, std::function<void()> onInitComplete = {});
    // Whether everything is ready; but the first call after Init says yes only at the list's rate.
    bool IsMoreViewOk();
    // Whether to show the scene unasked. Never at an installation's first start.
    bool CheckMoreGame();
    // Only if IsMoreViewOk, which it returns.
    bool LoadMoreGameScene(std::function<void()> onClose, LoadSceneMode mode = LoadSceneMode::Single);
    void Close();

    static void OpenMoregameUrl(const std::string& packageName);
    static void OpenMoregameDeveloperPage();

    // A picture that came damaged is none.
    const std::vector<IconInfo>& Icons() const { return m_IconinfoVector; }
    const Sprite& Artwork(PromotionArt art) const { return _artwork.at(static_cast<std::size_t>(art)); }

    // Loaded by Close, unless empty.
    std::string m_strReturnSceneName;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    Routine Download(PromotionList::Viewer viewer);
    Routine LoadPictures(PromotionList list);

    int m_nViewRate = 10;
    bool m_bDownloadDone = false;
    bool m_bFirstIconCall = false;
    bool m_bFirst = false;
    std::vector<IconInfo> m_IconinfoVector;
    std::array<Sprite, kPromotionArtCount> _artwork;
    std::function<void()> m_pOnInitComplete;
    std::function<void()> m_pOnClose;
};

}  // namespace gh
