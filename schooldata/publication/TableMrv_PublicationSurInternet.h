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

#include "foundation/collections/Ensemble.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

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
  static constexpr uint8_t KTypeEnsemble = 15;
  static constexpr uint8_t KTypeEntier = 20;

  TXiPublicationSurInternet();
  // IdentPere names a node of this table by its Ident; 0 for a root.
  void DeclarerReferencements() override;

  // Navigation. No reader raises: a missing node, a node of another kind or a text that does
  // not convert reads as "", false, 0 or the empty set.

  // The row of the child (AIdentPere, ANom, AIndice); with an empty name and index 0, the row
  // whose Ident is AIdentPere. 0 when none.
  uint32_t NumeroNoeud(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  bool NoeudPublie(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  bool NoeudPublieDIdent(uint32_t AIdent) { return NoeudPublie(AIdent, "", 0); }
  uint32_t IndiceNoeud(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  uint32_t IndiceNoeudDIdent(uint32_t AIdent) { return IndiceNoeud(AIdent, "", 0); }
  // The Ident of the node when it is a category, else 0.
  uint32_t IdentCategorie(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice);
  // The value of the node when it is of that kind, else the empty text.
  std::string ValeurVariable(uint8_t ATypeVariable, uint32_t AIdentPere, std::string_view ANom,
                             uint32_t AIndice);
  std::string ValeurChaine(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  bool ValeurBooleen(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  uint32_t ValeurCardinal(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  int32_t ValeurEntier(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  TypeEnsemble80 ValeurEnsemble(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice = 0);
  // The children of the node in the order name, rank, index: those of that name (any when
  // empty) and of that index (any when 0); when recursive, each child is followed by its own
  // descendants of that name, whatever their index. Each node is listed at most once: a
  // parent chain that loops back is cut where it meets a node already walked.
  std::vector<uint32_t> ListeFils(uint32_t AIdentPere, std::string_view ANom, uint32_t AIndice,
                                  bool ARecursif);

  // Spaces and their tabs.
  bool EspacePublie(uint32_t AEspace) { return NoeudPublie(0, "Espace", AEspace); }
  uint32_t NumeroEspace(uint32_t AEspace) { return NumeroNoeud(0, "Espace", AEspace); }
  // Every tab of the space, nested ones included, in pre-order.
  std::vector<uint32_t> ListeOnglets(uint32_t AEspace);
  // The genres of the space's tabs, published or not, repeats kept; the headings and the
  // settings tab only when asked.
  std::vector<uint32_t> GenresOnglets(uint32_t AEspace, bool AAvecOngletsGeneraux,
                                      bool AAvecOngletParametrage);
  // The Ident of the space's first tab of that genre; 0 when none.
  uint32_t IdentOnglet(uint32_t AEspace, uint32_t AOnglet);
  bool OngletPublie(uint32_t AEspace, uint32_t AOnglet) {
    return NoeudPublieDIdent(IdentOnglet(AEspace, AOnglet));
  }
  // The settings category of a tab kind, for every space at once; 0 when none.
  uint32_t IdentParametresOnglet(uint32_t AOnglet);
  // The tab genres a session of the space may open: the published categories under the
  // start node (the space's node when 0), every one for the teachers' and the school-life
  // spaces, never the settings tab. A published tab under an unpublished one counts.
  TypeEnsembleOngletsInternet OngletsAutorises(uint32_t AEspace, uint32_t AIdentDepart = 0);

  // Named settings.
  std::string AdresseServeur();
  std::string PortTCP();
  std::string EmailWebmaster();
  std::string EmailSecretariat();
  bool PublierGraphe(uint32_t AGenreGraphe);
  bool PublierMoyGeneraleClasse();
  bool PublierMoyGeneraleEleve();
  bool AutoriserSaisieCoordonnees();
  bool AutoriserSaisieAutorisations();
  // Whether the meal (0 lunch, 1 dinner) is published, on the day (1 Monday .. 7 Sunday; 0 any).
  bool AvecRepas(uint32_t ARepas, uint32_t AJour);
  std::string LibelleBouton();
  bool LimiterConsultation();
  int32_t DureeConsultation();
  bool PublierCahierDeTextes();
  bool PublierICALEmploiDuTemps();
  bool PublierMemo();
  bool PublierCoursAnnule();
  bool PublierICALAgenda();
  bool AfficherNonRemplace(uint32_t AIndice);
  // Whether the school-life kind (a row kind of the web protocol) is published; observations
  // for the parents' space only.
  bool RessourceVieScolairePubliee(uint32_t ARessource, uint32_t AEspace);
  bool AutoriserSaisieParent(uint32_t ARessource);
  bool ElementAccueilPublie(uint32_t AOnglet);
  bool PublierMoyenneClasse();
  bool AvecEditionAnnexePedagogique();
  bool AvecSuiviStage();
  bool PublierLPC();
  bool AutoriserEmailEtablissement(uint32_t AEspace);
  // Parents' and pupils' spaces only.
  bool AutoriserRecuperationMPD(uint32_t AEspace);
  uint32_t Theme(uint32_t AEspace);
  bool VieScolairePubliee(uint32_t AEspace);

 private:
  bool ParametreOnglet(TypeGenreOngletInternet AOnglet, std::string_view ANom,
                       uint32_t AIndice = 0);

  TIndex* FIndexCle;
  TIndex* FIndexOrdreFreres;
  bool FBoucleJournalisee = false;
};

}  // namespace calvane
