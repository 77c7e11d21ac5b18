#pragma once

// The stored form of the table "CLASSE": the current record and the reader of
// bases below 24, which still held the two principal teachers in the class
// row (they become class–principal-teacher relations) and could leave a class
// without level. The empty class is ensured after reading.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

using TypeRuzDatesSaisieOrientations = std::array<TDateTime, 6>;
using TypeRuzPublierSaisieOrientations = std::array<bool, 3>;

struct TypeRuzClasse {
  uint32_t Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = OCCL_Utilisateur;
  std::string Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t IdentNiveau = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  std::string Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  std::string NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeRuzDatesSaisieOrientations DatesSaisieOrientations{};
  TypeRuzPublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  uint32_t IdentMaquetteReleve = 0;
  std::string SuffixePourGroupe;
};
BOOST_DESCRIBE_STRUCT(TypeRuzClasse, (),
                      (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                       IdentNiveau, BulletinPersonnalise, RelevePersonnalise, IdentExamenScolaire,
                       IdentFiliere, Infos, Effectif, IdentDivisionGEP, NomDivisionGEP,
                       IdentEtablissementBase, Couleur, IdentContraintes, DatesSaisieOrientations,
                       PublierSaisieOrientations, PublierBrevet, DatePublierBrevet,
                       PublierCompetence, DatePublierCompetence, IdentMaquetteReleve,
                       SuffixePourGroupe))

// Bases 23.x: the two principal teachers follow the level.
struct TypeRuzClasseAvant2400 {
  uint32_t Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = OCCL_Utilisateur;
  std::string Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t IdentNiveau = 0;
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  std::string Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  std::string NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeRuzDatesSaisieOrientations DatesSaisieOrientations{};
  TypeRuzPublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  uint32_t IdentMaquetteReleve = 0;
  std::string SuffixePourGroupe;
};
BOOST_DESCRIBE_STRUCT(TypeRuzClasseAvant2400, (),
                      (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                       IdentNiveau, IdentProfPrincipal, IdentProfPrincipal2, BulletinPersonnalise,
                       RelevePersonnalise, IdentExamenScolaire, IdentFiliere, Infos, Effectif,
                       IdentDivisionGEP, NomDivisionGEP, IdentEtablissementBase, Couleur,
                       IdentContraintes, DatesSaisieOrientations, PublierSaisieOrientations,
                       PublierBrevet, DatePublierBrevet, PublierCompetence, DatePublierCompetence,
                       IdentMaquetteReleve, SuffixePourGroupe))

// What the class readers and the empty-class manager ask of the class and
// principal-teacher services: asked of the base's services when the base
// lists them; otherwise classes and relations are made on the tables
// themselves and levels are only asked for. Every request is recorded.
class TServicesClassesLocaux {
 public:
  explicit TServicesClassesLocaux(TRuzBaseMrv& ABase) : FBase(ABase) {}

  // The new class's number.
  uint32_t CreerClasse(const std::string& ANom, bool ACreationClasseParDefaut);
  void InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe);
  // The new relation's number.
  uint32_t CreerRelationClassePP(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);

  // One line per request, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  // The class made here, on the table, when no service makes it.
  uint32_t CreerClasseLocale(const std::string& ANom, bool ACreationClasseParDefaut);

  TRuzBaseMrv& FBase;
  std::vector<std::string> FJournal;
};

// Relates a class read from a base below 24 to its principal teachers.
class TActionPLACreationRelationClassePP : public TActionPostLectureArticle {
 public:
  TActionPLACreationRelationClassePP(TRuzXiMrv& ATable, TServicesClassesLocaux& AServices)
      : FTable(ATable), FServices(AServices) {}
  void Init() override;
  void SetInfos(uint32_t AIdentProfPrincipal, uint32_t AIdentProfPrincipal2);
  const std::vector<uint32_t>& IdentsNumerosPP() const { return FIdentsNumerosPP; }

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TRuzXiMrv& FTable;
  TServicesClassesLocaux& FServices;
  std::vector<uint32_t> FIdentsNumerosPP;
};

struct TTablesReferenceesClasse {
  TXiClientServeur_* Calendriers = nullptr;
  TXiClientServeur_* Niveaux = nullptr;
  TXiClientServeur_* Examens = nullptr;
  TXiClientServeur_* Filieres = nullptr;
  TXiClientServeur_* DivisionsGEP = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* Contraintes = nullptr;
  TXiClientServeur_* Maquettes = nullptr;

  explicit TTablesReferenceesClasse(const TRuzBaseMrv& ABase);
};

template <class TRuz>
class TRuzClasseAncien_Base
    : public std::conditional_t<std::is_same_v<TRuz, TypeRuzClasse>, TRuzXiMrvType<TXiClasse, TRuz>,
                                TRuzXiMrvTypeAncien<TXiClasse, TRuz>> {
  using TBase =
      std::conditional_t<std::is_same_v<TRuz, TypeRuzClasse>, TRuzXiMrvType<TXiClasse, TRuz>,
                         TRuzXiMrvTypeAncien<TXiClasse, TRuz>>;

 public:
  TRuzClasseAncien_Base(TRuzBaseMrv& ABase, const std::string& ANom,
                        const TypeVersion& APremiereVersion, TXiClasse* AXi)
      : TBase(ABase, ANom, APremiereVersion, AXi), FReferences(ABase), FServices(ABase) {}

  // Null until the instantiator adds it (never for the current form).
  TActionPLACreationRelationClassePP* ActionPP = nullptr;
  TServicesClassesLocaux& Services() { return FServices; }

 protected:
  void RuzVersArticle(const TRuz& ARuz, TypeClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;

  TTablesReferenceesClasse FReferences;
  TServicesClassesLocaux FServices;
};

class TRuzClasse : public TRuzClasseAncien_Base<TypeRuzClasse> {
  CALVANE_CLASSE(TRuzClasse, TRuzXiMrv)

 public:
  using TRuzClasseAncien_Base::TRuzClasseAncien_Base;

 protected:
  void ArticleVersRuz(const TypeClasse& AArticle, TypeRuzClasse& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzClasseAvant2400 : public TRuzClasseAncien_Base<TypeRuzClasseAvant2400> {
  CALVANE_CLASSE(TRuzClasseAvant2400, TRuzXiMrv)

 public:
  using TRuzClasseAncien_Base::TRuzClasseAncien_Base;

  // Also open to the tests: gives a level to a class read without one.
  void ApresCreationArticleLu(const TypeRuzClasseAvant2400& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur, const TypeClasse& AArticle) override;
};

// Ensures the empty class and records its number in the class table.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxClasse(TXiClasse& ATable, TRuzBaseMrv& ABase)
      : FTable(ATable), FServices(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);

  // The services' journal, then "Modifier n" when a class became the empty one.
  const std::vector<std::string>& Journal() const { return FJournal; }
  const TServicesClassesLocaux& Services() const { return FServices; }

 private:
  TXiClasse& FTable;
  TServicesClassesLocaux FServices;
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows, converted after
// reading.
TRuzXi* InstancierTableStockee(const TXiClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the class table's conversion messages in the string table.
void EnregistrerRuzTableMrv_Classe();

}  // namespace calvane
