#pragma once

// What the school publishes on its web spaces, as a tree of named nodes: inner nodes are
// categories, leaves are typed variables whose value is kept as text. Roots: one "Espace"
// per space (its Indice is the stored space value) holding the category "Onglet" whose
// descendants are the space's tabs; "Onglets" with the settings of each tab; "Divers".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypePublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;  // Ident of the parent node; 0 for a root
  std::string Nom;
  uint32_t Indice = 0;       // tells apart siblings of one name: a space, a tab...
  uint8_t TypeVariable = 0;  // 0 for a category, else the kind of value
  std::string Valeur;
  std::string ValeurParDefaut;
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
BOOST_DESCRIBE_STRUCT(TypePublicationSurInternet, (),
                      (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
                       ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut,
                       PublieModifie))

class TXiPublicationSurInternet : public TXiMrv<TypePublicationSurInternet> {
  CALVANE_CLASSE(TXiPublicationSurInternet, TXiMrv<TypePublicationSurInternet>)

 public:
  // Kinds of node that the readers below know.
  static constexpr uint8_t KTypeCategorie = 0;
  static constexpr uint8_t KTypeCardinal = 1;
  static constexpr uint8_t KTypeBooleen = 2;
  static constexpr uint8_t KTypeChaine = 3;
  static constexpr uint8_t KTypeEntier = 20;

  TXiPublicationSurInternet();

  // The row of the child (AIdentPere, ANom, AIndice); with an empty name and index 0, the row
  // whose Ident is AIdentPere. 0 when none.
  uint32_t NumeroNoeud(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  bool NoeudPublie(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  // The Ident of the node when it is a category, else 0.
  uint32_t IdentCategorie(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  // The value of the node when it is of that kind, else the empty text.
  std::string ValeurVariable(uint8_t ATypeVariable, uint32_t AIdentPere, std::string_view ANom,
                             uint32_t AIndice);
  bool ValeurBooleen(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  uint32_t ValeurCardinal(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  // The children of the node in the order name, rank, index: those of that name (any when
  // empty) and of that index (any when 0); when recursive, each child is followed by its own
  // descendants of that name, whatever their index.
  std::vector<uint32_t> ListeFils(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice,
                                  bool ARecursif);

  bool EspacePublie(uint32_t AEspace) { return NoeudPublie(0, "Espace", AEspace); }
  uint32_t Theme(uint32_t AEspace);
  int32_t ValeurEntier(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  // The settings category of a tab kind, for every space at once; 0 when none.
  uint32_t IdentParametresOnglet(uint32_t AOnglet);

  // Settings of the timetable tab.
  bool LimiterConsultation();
  int32_t DureeConsultation();
  bool PublierCahierDeTextes();
  bool PublierICALEmploiDuTemps();
  bool PublierMemo();
  bool PublierCoursAnnule();

 private:
  TIndex* FIndexCle;
  TIndex* FIndexOrdreFreres;
};

void EnregistrerTableMrv_PublicationSurInternet(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
