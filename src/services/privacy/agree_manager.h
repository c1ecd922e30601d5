#pragma once

#include <functional>
#include <string>

#include "core/objects/manager.h"

namespace gh {

struct HttpResponse;

// The terms that a device with a Korean locale must agree to, and again whenever the policy's version
// changes.
class AgreeManager final : public Manager<AgreeManager> {
public:
    // Whether they must be shown now. A new version is noticed here, and asked about at the next start.
    bool IsAgreeSceneView();
    // `notification` chooses the scene that also asks about push messages.
    void LoadAgreeScene(std::function<void()> agree, std::function<void()> disagree, bool notification,
                        std::string titleName);

    static bool IsNotification();
    static void SetIsNotification(bool value);
    static bool IsNightTimeNotification();
    static void SetIsNightTimeNotification(bool value);

    // For the terms scenes.
    static void clickServicePolicy();
    static void clickPersonalPolicy();
    // Stores the agreement, and calls `agree`.
    void CdnDataSave();
    void Disagree() const;

    std::string TitleName;

private:
    enum class Status { AGR_STATUS_INIT, AGR_STATUS_RECV, AGR_STATUS_SAVE };

    void OnCreated() override { KeepAsOnlyInstance(); }
    void OnPolicyFile(const HttpResponse& response);

    bool m_bAgreeView = false;
    int m_nSavedPolicyVer = 0;
    int m_nJsonPolicyVer = 0;
    int m_nJsonCdnChkDay = 0;
    Status m_cStatus = Status::AGR_STATUS_INIT;
    std::function<void()> agreeCallback;
    std::function<void()> disagreeCallback;
};

}  // namespace gh
