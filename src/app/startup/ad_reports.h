#pragma once

namespace gh {

// Once a run: starts the ads if the player's consent allows them, and reports what they show and earn.
void StartAdsAndReports();

}  // namespace gh
