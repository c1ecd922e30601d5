#pragma once

// The gold pass's tiers, as its button, popup and list work on them.
namespace gh {

int LastGoldPassTier();
// The keys that lead from this tier to the next; from the last, those that earn it again. At least 1.
int KeysToPass(int tier);
// Spends the keys of the next tier. All is stored at once, so an animation may be cut short anywhere.
void AdvanceGoldPassTier();

}  // namespace gh
