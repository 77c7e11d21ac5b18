#pragma once

// Names no type of the printing engine's drawing, so that the window tests can include it.

#include <cstdint>
#include <memory>
#include <string>

namespace calvane {
class TImpressionRapportAdmin;
class TRapport;
}  // namespace calvane

namespace calvane::essai {

// The printing resources registered and no screen printer assumed, once.
void PreparerImpression();
// A report of APages pages, "Page n" written on each, named AJob, without page furniture.
std::shared_ptr<TRapport> CreerRapportPages(int APages, const std::string& AJob);
// The printing's target asks before printing more than ALimite pages.
void ReglerAlerte(TImpressionRapportAdmin& AImpression, int32_t ALimite);
// The target's copies and collation, as it will give them to the printer.
int32_t CopiesCible(const TImpressionRapportAdmin& AImpression);
bool CopiesTrieesCible(const TImpressionRapportAdmin& AImpression);

}  // namespace calvane::essai
