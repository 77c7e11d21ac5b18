#pragma once

// What hangs on a homework-book element besides its entry links: quiz runs on those links,
// attached documents and progression-folder links. Their own services are not in this program yet,
// so an operation that would have to remove or repeat them is refused whole rather than leave them
// behind.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "schooldata/cahierdetexte/GenreElementCDT.h"

namespace calvane {

class TBaseXi;

// Nothing when no quiz run hangs on the links; otherwise EOperationNonApplicable.
void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::span<const uint32_t> ALiens);
inline void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::initializer_list<uint32_t> ALiens) {
  SupprimerExecutionsQCMDeLiens(ABase, std::span<const uint32_t>(ALiens.begin(), ALiens.size()));
}
// The same for a copy of the element, which would repeat its runs and documents.
void VerifierCopieSansExecutionsNiDocuments(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                            uint32_t AElement);
// The same for the deletion of the element's documents.
void SupprimerDocumentsDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement);
// The same for the deletion of the element's progression-folder links.
void SupprimerLiensProgressionDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                       uint32_t AElement);

// The entries of those entry links that hold no other element, each once: they go with it.
std::vector<uint32_t> CahiersDUnSeulElement(TBaseXi& ABase, std::span<const uint32_t> ALiens);

}  // namespace calvane
