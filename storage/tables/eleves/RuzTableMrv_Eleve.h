/*
 * Defines the pupil record layouts and the classes that read them. A common identity part comes
 * first in each layout and the rest varies with the version, so layouts inherit from one another
 * just where the newer one adds fields at the end. A single template converts them all, using
 * table pointers gathered once per storage object; TRuzEleve adds the writing direction. The
 * converter works afterwards on the loaded rows, taking a class lookup as a function, and changes
 * pupils through its own service object.
 */
#pragma once

// The stored form of the table "ELEVE": the current record, the readers of
// the records of bases below 21, 22, 23 and 24, and the converter that gives
// every pupil of a base below 24 the curriculum of its class.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/eleves/ServicesElevesLocaux.h"

namespace calvane {

// Towns and countries are held as identifiers here and become numbers in the row. Nationality and
// country of birth both refer to the country table.
struct TypeRuzInfoNaissance {
  TDateTime Date = 0;
  uint32_t IdentVilleNaissance = 0;
  uint32_t IdentPaysNat = 0;
  uint32_t IdentPaysNaissance = 0;
  bool Sexe = false;
};
// The description must list each field that generic code is to see; one left out still compiles
// but goes unnoticed.
BOOST_DESCRIBE_STRUCT(TypeRuzInfoNaissance, (),
                      (Date, IdentVilleNaissance, IdentPaysNat, IdentPaysNaissance, Sexe))

struct TypeRuzScolariteActive {
  uint32_t IdentMEF = 0;
  bool Redoublant = false;
  uint32_t IdentRegimeEleve = 0;
  // The one reference of this structure that is converted as mandatory, in both directions.
  uint32_t IdentRegimeSortie = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzScolariteActive, (),
                      (IdentMEF, Redoublant, IdentRegimeEleve, IdentRegimeSortie, IdentStatutEleve,
                       DateDebutScolarite, DateFinScolarite))

struct TypeRuzScolaritePrecedente {
  uint32_t IdentMEF = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
  // Resolved in the same table as the pupil's last establishment, IdentDernierEtablissement.
  uint32_t IdentEtablissement = 0;
  // The former class is kept as plain text, not as a reference, so no table is needed to read it.
  std::string NomClasse;
};
BOOST_DESCRIBE_STRUCT(TypeRuzScolaritePrecedente, (),
                      (IdentMEF, IdentStatutEleve, DateDebutScolarite, DateFinScolarite,
                       IdentEtablissement, NomClasse))

// One set of meals per day of the week: bit 0 lunch, bit 1 dinner.
using TypeRuzRegimeHebdomadaire = std::array<uint8_t, 7>;

// The fields every stored pupil record begins with, up to the CAS account.
struct TypeRuzEleveIdentite {
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  std::string Prenom2;
  std::string Prenom3;
  std::string NumeroNational;
  TypeRuzInfoNaissance InfoNaissance;
  uint32_t IdentCoordonnees = 0;
  TypeRuzScolariteActive ScolariteActive;
  TypeRuzScolaritePrecedente ScolaritePrecedente;
  uint32_t IdentDefautEtablissementBase = 0;
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  uint32_t IdentDernierEtablissement = 0;
  uint32_t IdentProvenance = 0;
  uint32_t IdentMotifDeSortie = 0;
  TypeInfoParents InfoParents;
  bool EstDelegue = false;
  bool AdhesionTransport = false;
  uint32_t IdentExamenScolaire = 0;
  bool OptionHistoireDesArts = false;
  bool OptionLangueRegionaleA2 = false;
  // The braces set all seven days to 0, meaning no meals. A day with lunch and dinner holds 3,
  // that is 1 for bit 0 plus 2 for bit 1.
  TypeRuzRegimeHebdomadaire RegimeHebdomadaire{};
  uint32_t IdentDossierMedical = 0;
  bool Appel = false;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
};
// Layouts derived from this structure name it as their base in their own descriptions, so a change
// made here affects all the versions at once, old ones included.
BOOST_DESCRIBE_STRUCT(TypeRuzEleveIdentite, (),
                      (Ident, IdentCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational,
                       InfoNaissance, IdentCoordonnees, ScolariteActive, ScolaritePrecedente,
                       IdentDefautEtablissementBase, DateEntreeEtablissement,
                       DateSortieEtablissement, IdentDernierEtablissement, IdentProvenance,
                       IdentMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport,
                       IdentExamenScolaire, OptionHistoireDesArts, OptionLangueRegionaleA2,
                       RegimeHebdomadaire, IdentDossierMedical, Appel, IdentAuthentifiant,
                       IdentAuthentifiantENT, IdentAuthentifiantCAS))

// Bases 23.x: without IdentFiliere.
struct TypeRuzEleveAvant24 : TypeRuzEleveIdentite {
  // These two accounts come right after the identity part, in the middle of the record. That is
  // why this layout does not derive from TypeRuzEleveAvant23: inherited fields come first, which
  // would push both accounts behind the canteen identifier.
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  bool RencontresSepareesDesResponsables = false;
  // Each of these certificates has three states, so a pupil with no information differs from one
  // who lacks the certificate.
  Type3Etats APER = TE_Inconnu;
  TDateTime DateAPER = 0;
  Type3Etats ASSR1 = TE_Inconnu;
  TDateTime DateASSR1 = 0;
  Type3Etats ASSR2 = TE_Inconnu;
  TDateTime DateASSR2 = 0;
  Type3Etats APS = TE_Inconnu;
  TDateTime DateAPS = 0;
  Type3Etats PSC1 = TE_Inconnu;
  TDateTime DatePSC1 = 0;
  TypeNumeroSecuriteSociale NumeroSecuriteSociale;
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
  std::string NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  std::string NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentMutuelle = 0;
  Type3Etats CotisationMutuelle = TE_Inconnu;
  uint32_t IdentRaisonNonCotisationMutuelle = 0;
  uint32_t IdentFichierExternePhoto = 0;
  std::string NumeroChambre;
  std::string Dortoir;
  std::string IdentifiantSelf;
};
// Own fields are listed here and inherited ones are reached through the named base, so the
// identity fields must not be repeated.
BOOST_DESCRIBE_STRUCT(TypeRuzEleveAvant24, (TypeRuzEleveIdentite),
                      (IdentAuthentifiantIManuel, IdentAuthentifiantImportENT,
                       RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,
                       DateASSR2, APS, DateAPS, PSC1, DatePSC1, NumeroSecuriteSociale,
                       IdentCompagnieAssurance, PoliceAssurance, NomDivisionGEP, IdentEleveGEP,
                       IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet, IdentLiveEdu,
                       IdentMutuelle, CotisationMutuelle, IdentRaisonNonCotisationMutuelle,
                       IdentFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf))

struct TypeRuzEleve : TypeRuzEleveAvant24 {
  // The new field is last, so the current layout can simply extend the 23.x one. Changing
  // TypeRuzEleveAvant24 therefore changes the current record too.
  uint32_t IdentFiliere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleve, (TypeRuzEleveAvant24), (IdentFiliere))

// Bases 22.x: without the IManuel and imported ENT accounts nor IdentFiliere.
struct TypeRuzEleveAvant23 : TypeRuzEleveIdentite {
  // Follows the identity part directly, with no accounts in between. From here on the fields match
  // those of TypeRuzEleveAvant24 in the same order, but the two lists are separate and a change to
  // one does not reach the other.
  bool RencontresSepareesDesResponsables = false;
  Type3Etats APER = TE_Inconnu;
  TDateTime DateAPER = 0;
  Type3Etats ASSR1 = TE_Inconnu;
  TDateTime DateASSR1 = 0;
  Type3Etats ASSR2 = TE_Inconnu;
  TDateTime DateASSR2 = 0;
  Type3Etats APS = TE_Inconnu;
  TDateTime DateAPS = 0;
  Type3Etats PSC1 = TE_Inconnu;
  TDateTime DatePSC1 = 0;
  // First field that the layouts below 22 do not have; its place is between the certificates and
  // the insurance company.
  TypeNumeroSecuriteSociale NumeroSecuriteSociale;
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
  std::string NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  std::string NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentMutuelle = 0;
  Type3Etats CotisationMutuelle = TE_Inconnu;
  uint32_t IdentRaisonNonCotisationMutuelle = 0;
  uint32_t IdentFichierExternePhoto = 0;
  std::string NumeroChambre;
  std::string Dortoir;
  std::string IdentifiantSelf;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveAvant23, (TypeRuzEleveIdentite),
                      (RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,
                       DateASSR2, APS, DateAPS, PSC1, DatePSC1, NumeroSecuriteSociale,
                       IdentCompagnieAssurance, PoliceAssurance, NomDivisionGEP, IdentEleveGEP,
                       IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet, IdentLiveEdu,
                       IdentMutuelle, CotisationMutuelle, IdentRaisonNonCotisationMutuelle,
                       IdentFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf))

// Bases below 21: the fields of 22.x without social security, the identity
// service, mutual insurance, photo, dormitory and canteen identifier.
struct TypeRuzEleveAvant21 : TypeRuzEleveIdentite {
  // The names are kept the same as in the newer layouts, because the shared conversion reads them
  // by name for any layout.
  bool RencontresSepareesDesResponsables = false;
  Type3Etats APER = TE_Inconnu;
  TDateTime DateAPER = 0;
  Type3Etats ASSR1 = TE_Inconnu;
  TDateTime DateASSR1 = 0;
  Type3Etats ASSR2 = TE_Inconnu;
  TDateTime DateASSR2 = 0;
  Type3Etats APS = TE_Inconnu;
  TDateTime DateAPS = 0;
  Type3Etats PSC1 = TE_Inconnu;
  TDateTime DatePSC1 = 0;
  // Comes straight after the certificates, as this layout has no social security number.
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
  std::string NomDivisionGEP;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentSconet = 0;
  std::string NumeroDansEtablissement;
  uint32_t IdPrv = 0;
  TDateTime DateModifSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveAvant21, (TypeRuzEleveIdentite),
                      (RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,
                       DateASSR2, APS, DateAPS, PSC1, DatePSC1, IdentCompagnieAssurance,
                       PoliceAssurance, NomDivisionGEP, IdentEleveGEP, IdentSconet,
                       NumeroDansEtablissement, IdPrv, DateModifSconet))

// Bases 21.x: as below 21, with the identity-service account last.
struct TypeRuzEleveAvant22 : TypeRuzEleveAvant21 {
  // Being last, this account can be added by inheritance. In the 22.x layout it is followed by the
  // mutual insurance fields, and the social security number is inserted earlier, so that layout
  // has to be written out separately.
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveAvant22, (TypeRuzEleveAvant21), (IdentLiveEdu))

// The tables a stored pupil refers to, found by class in the school base
// (null for a table the base does not have).
struct TTablesReferenceesEleve {
  // Plain pointers that this structure never frees. They are typed by the common base class, which
  // is enough for converting between identifiers and numbers.
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* Villes = nullptr;
  TXiClientServeur_* Pays = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* MEF = nullptr;
  TXiClientServeur_* RegimesEleve = nullptr;
  TXiClientServeur_* RegimesSortie = nullptr;
  TXiClientServeur_* StatutsEleve = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* Provenances = nullptr;
  TXiClientServeur_* MotifsDeSortie = nullptr;
  TXiClientServeur_* Examens = nullptr;
  TXiClientServeur_* DossiersMedicaux = nullptr;
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* CompagniesAssurance = nullptr;
  TXiClientServeur_* ElevesGEP = nullptr;
  TXiClientServeur_* LiveEdu = nullptr;
  TXiClientServeur_* Mutuelles = nullptr;
  TXiClientServeur_* RaisonsNonCotisation = nullptr;
  TXiClientServeur_* FichiersExternes = nullptr;
  TXiClientServeur_* Filieres = nullptr;

  // Being explicit, it cannot turn a base into this set of tables by accident, which would repeat
  // all the lookups.
  explicit TTablesReferenceesEleve(const TRuzBaseMrv& ABase);
};

// Every form converts alike: the fields a record lacks keep the row's empty
// values.
template <class TRuz>
class TRuzEleveAncien_Base
    : public std::conditional_t<std::is_same_v<TRuz, TypeRuzEleve>, TRuzXiMrvType<TXiEleve, TRuz>,
                                TRuzXiMrvTypeAncien<TXiEleve, TRuz>> {
  using TBase =
      std::conditional_t<std::is_same_v<TRuz, TypeRuzEleve>, TRuzXiMrvType<TXiEleve, TRuz>,
                         TRuzXiMrvTypeAncien<TXiEleve, TRuz>>;

 public:
  // The parent is built first, then the table pointers are taken from the same base. The derived
  // classes inherit this constructor, so each storage object holds its own set of pointers.
  TRuzEleveAncien_Base(TRuzBaseMrv& ABase, const std::string& ANom,
                       const TypeVersion& APremiereVersion, TXiEleve* AXi)
      : TBase(ABase, ANom, APremiereVersion, AXi), FReferences(ABase) {}

 protected:
  // One body serves all layouts; it is defined in the source file and instantiated there for each
  // of them.
  void RuzVersArticle(const TRuz& ARuz, TypeEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;

  // Filled once at construction and protected so that TRuzEleve can use the same tables for
  // writing.
  TTablesReferenceesEleve FReferences;
};

// The template compares TRuz with TypeRuzEleve exactly, so this class gets the parent for the
// current form, while the others get the one for old forms, even though TypeRuzEleve derives from
// the 23.x record.
class TRuzEleve : public TRuzEleveAncien_Base<TypeRuzEleve> {
  CALVANE_CLASSE(TRuzEleve, TRuzXiMrv)

 public:
  using TRuzEleveAncien_Base::TRuzEleveAncien_Base;

 protected:
  // Declared here alone, not in the template: pupils are written in the current layout, never in
  // an older one.
  void ArticleVersRuz(const TypeEleve& AArticle, TypeRuzEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Chosen for versions below 21; the number in the name is the first version that no longer uses
// the layout.
class TRuzEleveAvant21 : public TRuzEleveAncien_Base<TypeRuzEleveAvant21> {
  CALVANE_CLASSE(TRuzEleveAvant21, TRuzXiMrv)

 public:
  using TRuzEleveAncien_Base::TRuzEleveAncien_Base;
};

// Chosen for 21.x, where the identity-service account is read but there is no mutual insurance
// yet.
class TRuzEleveAvant22 : public TRuzEleveAncien_Base<TypeRuzEleveAvant22> {
  CALVANE_CLASSE(TRuzEleveAvant22, TRuzXiMrv)

 public:
  using TRuzEleveAncien_Base::TRuzEleveAncien_Base;
};

// Chosen for 22.x, the first layout with social security and mutual insurance.
class TRuzEleveAvant23 : public TRuzEleveAncien_Base<TypeRuzEleveAvant23> {
  CALVANE_CLASSE(TRuzEleveAvant23, TRuzXiMrv)

 public:
  using TRuzEleveAncien_Base::TRuzEleveAncien_Base;
};

// Reads the IManuel and imported ENT accounts of 23.x bases but drops them.
class TRuzEleveAvant24 : public TRuzEleveAncien_Base<TypeRuzEleveAvant24> {
  CALVANE_CLASSE(TRuzEleveAvant24, TRuzXiMrv)

 public:
  using TRuzEleveAncien_Base::TRuzEleveAncien_Base;
};

// The class of a pupil over the school year (0 when none).
using TClasseDEleveSurAnnee = std::function<uint32_t(uint32_t ANumeroEleve)>;

// Gives every pupil the curriculum of the class it belongs to last in the
// year (0 without class); one pupil that fails does not stop the others.
class TConvertisseurNumeroFiliereAvant24 : public TObjetInterfacable,
                                           public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurNumeroFiliereAvant24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  // ABase is kept by reference and must outlive the converter. AClasseDEleve must hold a callable
  // function, since calling an empty std::function throws.
  TConvertisseurNumeroFiliereAvant24(TRuzBaseMrv& ABase, TClasseDEleveSurAnnee AClasseDEleve);
  // Overwrites the curriculum of the pupils it handles, so it suits just bases whose records did
  // not hold one.
  void Executer(TRef<IErreur>& AErreur) override;
  // Gives read access to the service object through which the pupils are changed.
  const TServicesElevesLocaux& Services() const { return FServices; }

 private:
  // Members are initialised in the order declared here, whatever the order in the constructor's
  // list.
  TRuzBaseMrv& FBase;
  TClasseDEleveSurAnnee FClasseDEleve;
  TServicesElevesLocaux FServices;
};

// Key under which the converter is added to the base's dictionary.
inline constexpr const char* kNomConvertisseurFiliereEleve = "C_Cvt_FiliereEleveAvant24";
// Returns what AjouterTable gave, which may be null; the converter is then not registered.
TRuzXi* InstancierTableStockee(const TXiEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
