#pragma once

// What hangs on a homework-book element besides its entry links: quiz runs on those links,
// attached documents and progression-folder links, each kept through its own service.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "schooldata/cahierdetexte/GenreElementCDT.h"

namespace calvane {

class TBaseXi;

// The quiz runs of those entry links, through the quiz-run service.
void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::span<const uint32_t> ALiens);
inline void SupprimerExecutionsQCMDeLiens(TBaseXi& ABase, std::initializer_list<uint32_t> ALiens) {
  SupprimerExecutionsQCMDeLiens(ABase, std::span<const uint32_t>(ALiens.begin(), ALiens.size()));
}
// Repeats on the new entry link the element's quiz runs, without their graded assessment: all
// of a content's, the first of a homework's (its entry links in order).
void CopierExecutionsQCM(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                         uint32_t ANouveauLien);
// Attaches the element's documents, each once, to its copy: the documents are shared.
void CopierDocuments(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                     uint32_t ACopie);
// Detaches the element's documents: a document attached elsewhere too loses only the link, a
// document attached there only goes (with its file when asked).
void SupprimerDocumentsDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
                                bool ASuppressionFichierExterne);
// The element's progression-folder links, through their service.
void SupprimerLiensProgressionDElement(TBaseXi& ABase, TypeGenreElementCDT AGenre,
                                       uint32_t AElement);
// The entries of those entry links that hold no other element, each once: they go with it.
std::vector<uint32_t> CahiersDUnSeulElement(TBaseXi& ABase, std::span<const uint32_t> ALiens);

}  // namespace calvane
