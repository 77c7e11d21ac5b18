#include "services/administration/ReponseRequetesENT.h"

#include <string_view>

namespace calvane {

namespace {

struct TypeSectionENT {
  std::string_view Section;
  std::string_view Item;
  TypeGenrePersonneENT Genre;
};

constexpr TypeSectionENT kSections[] = {
    {"Enseignants", "Enseignant", TypeGenrePersonneENT::Enseignant},
    {"Eleves", "Eleve", TypeGenrePersonneENT::Eleve},
    {"Responsables", "Responsable", TypeGenrePersonneENT::Responsable},
    {"MaitresStage", "MaitreStage", TypeGenrePersonneENT::MaitreStage},
    {"InspecteursPedagogiques", "InspecteurPedagogique",
     TypeGenrePersonneENT::InspecteurPedagogique},
    {"Personnels", "Personnel", TypeGenrePersonneENT::Personnel},
};

// The portals do not all write the exchange format's namespace, nor one prefix for it: the
// elements are told by their local names.
TNoeudXml PremierElement(const TNoeudXml& AParent, std::string_view ANomLocal) {
  for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.NomLocal() == ANomLocal) return fils;
  return {};
}

}  // namespace

std::vector<TypeCoupleCle> LireReponseRequetesENT(std::span<const uint8_t> AReponse) {
  std::vector<TypeCoupleCle> couples;
  if (AReponse.size() > KTailleMaxReponseENT) return couples;
  TDocumentXml document;
  try {
    TLimitesLectureXml limites;
    limites.FTailleMax = KTailleMaxReponseENT;
    limites.FProfondeurMax = 16;
    document = TDocumentXml::Charger(
        std::string_view(reinterpret_cast<const char*>(AReponse.data()), AReponse.size()), limites);
  } catch (const EXmlPlateforme&) {
    return couples;
  }
  // A document type could declare entities that the attribute values would then take in: the
  // exchange format has none, such a reply is not read.
  for (TNoeudXml noeud = document.Noeud().PremierFils(); noeud; noeud = noeud.Suivant())
    if (noeud.Type() == TypeNoeudXml::Autre) return couples;
  const TNoeudXml racine = document.ElementDocument();
  if (!racine) return couples;
  for (const TypeSectionENT& section : kSections) {
    const TNoeudXml liste = PremierElement(racine, section.Section);
    if (!liste) continue;
    for (TNoeudXml item = liste.PremierFils(); item; item = item.Suivant()) {
      if (item.Type() != TypeNoeudXml::Element || item.NomLocal() != section.Item) continue;
      TypeCoupleCle couple;
      couple.Genre = section.Genre;
      couple.NodeIdCalvane = item.SelectionnerNoeud("@IdCalvane");
      couple.NodeIdENT = item.SelectionnerNoeud("@IdCas");
      if (couple.NodeIdCalvane && couple.NodeIdENT) couples.push_back(std::move(couple));
    }
  }
  return couples;
}

}  // namespace calvane
