/*
 * Declares the pupil record, the set of tables it refers to and the table class that searches it.
 * The record is split into a base and a derived struct but is used as one object, TypeEleve. Its
 * links are plain row numbers, where 0 usually means none, and TTablesEleve carries references to
 * the tables behind them. Inside the class, the indexes are created in the constructor, the
 * private helper Liste serves the searches by linked row, and Obtenu serves the certificate
 * questions.
 */
#pragma once

// The pupils of the school, present, past and future: identity, birth,
// schooling, contact details, accounts, insurance, national-database
// identifiers, meals and certificates. Class and group memberships live in
// the pupil-resource relation.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineCompacte.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/valeurs/Type3Etats.h"

namespace calvane {

class TBaseXi;

// The current schooling. TypeScolaritePrecedente holds the previous one with partly the same field
// names, so index columns and keys need the sub-record's name to tell them apart.
struct TypeScolariteActive {
  uint32_t NumeroMEF = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  // The struct starts it at 0, but InitialiserNouvelArticle replaces that with RegimeSortieVide
  // for a new row.
  uint32_t NumeroRegimeSortie = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeScolariteActive, (),
                      (NumeroMEF, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie,
                       NumeroStatutEleve, DateDebutScolarite, DateFinScolarite))

struct TypeScolaritePrecedente {
  uint32_t NumeroMEF = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
  // Points to the Etablissements table, while NumeroDefautEtablissementBase in the main record
  // points to EtablissementsBase; numbers from one are not valid in the other.
  uint32_t NumeroEtablissement = 0;
  TChaineRare NomClasse;
};
BOOST_DESCRIBE_STRUCT(TypeScolaritePrecedente, (),
                      (NumeroMEF, NumeroStatutEleve, DateDebutScolarite, DateFinScolarite,
                       NumeroEtablissement, NomClasse))

struct TypeInfoParents {
  bool Orphelin = false;
  bool Pupille = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfoParents, (), (Orphelin, Pupille))

struct TypeNumeroSecuriteSociale {
  // Number and key are kept as texts in two fields, so leading zeros survive.
  TChaineCompacte Numero;
  TChaineRare Cle;
};
BOOST_DESCRIBE_STRUCT(TypeNumeroSecuriteSociale, (), (Numero, Cle))

// IdPrv of a row that has none yet.
inline constexpr uint32_t kIdPrvNonAttribue = 0xFFFFFFFF;

// The record is described in two parts: a description lists at most 52 fields. A loaded base
// holds a record per pupil, its largest: each part lies in memory by alignment (its texts, dates
// and sub-records, then its numbers, then its flags), which leaves no padding between them, while
// its description keeps the order in which it is sent and shown. The texts that most pupils
// leave empty (second and third first names, the previous year's class, the social security
// key, insurance policy, division, number in the establishment, room, dormitory, canteen
// identifier) take 8 bytes each instead of 16.
struct TypeElevePremiersChamps {
  // This struct has 42 fields and TypeEleve adds 20. The total of 62 exceeds the limit of 52 for
  // one description, hence the split. Place a new field by its alignment here, and separately in
  // the description below.
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  TChaineCompacte Nom;
  TChaineCompacte Prenom;
  TChaineRare Prenom2;
  TChaineRare Prenom3;
  TChaineCompacte NumeroNational;
  // A nested record, reached in index columns as "InfoNaissance.Date" and the like.
  TypeInfoNaissance InfoNaissance;
  TypeScolariteActive ScolariteActive;
  TypeScolaritePrecedente ScolaritePrecedente;
  // Lower bound of the pupil's stay, included. With the default 0, positive dates are not before
  // the entry.
  TDateTime DateEntreeEtablissement = 0;
  // Upper bound of the stay, included; 0 means no departure is recorded and leaves the stay open.
  TDateTime DateSortieEtablissement = 0;
  TDateTime DateAPER = 0;
  TDateTime DateASSR1 = 0;
  TDateTime DateASSR2 = 0;
  TDateTime DateAPS = 0;
  TDateTime DatePSC1 = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroDefautEtablissementBase = 0;
  uint32_t NumeroDernierEtablissement = 0;
  uint32_t NumeroProvenance = 0;
  uint32_t NumeroMotifDeSortie = 0;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t NumeroDossierMedical = 0;
  // Five columns point into the same accounts table, one for each kind of account, and each has an
  // index of its own. Only the CAS one is filtered and unique.
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantIManuel = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  TypeInfoParents InfoParents;
  bool EstDelegue = false;
  bool AdhesionTransport = false;
  bool OptionHistoireDesArts = false;
  bool OptionLangueRegionaleA2 = false;
  // One entry per weekday, seven in all; the empty braces give each its default value.
  TypeRepasEleve RegimeHebdomadaire[7] = {};  // by weekday index of the grid
  bool Appel = false;
  bool RencontresSepareesDesResponsables = false;
  // Three states, so that unknown, the default, is not confused with a refusal. The matching date
  // is a separate field, and Obtenu does not look at it.
  Type3Etats APER = TE_Inconnu;
  Type3Etats ASSR1 = TE_Inconnu;
  Type3Etats ASSR2 = TE_Inconnu;
  Type3Etats APS = TE_Inconnu;
  Type3Etats PSC1 = TE_Inconnu;
};
// The order of this list is independent of the order of the members: moving a member to pack
// memory must not move its name here, as the list sets the order of sending. A member missing from
// the list is not described at all.
BOOST_DESCRIBE_STRUCT(TypeElevePremiersChamps, (),
                      (Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational,
                       InfoNaissance, NumeroCoordonnees, ScolariteActive, ScolaritePrecedente,
                       NumeroDefautEtablissementBase, DateEntreeEtablissement,
                       DateSortieEtablissement, NumeroDernierEtablissement, NumeroProvenance,
                       NumeroMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport,
                       NumeroExamenScolaire, OptionHistoireDesArts, OptionLangueRegionaleA2,
                       RegimeHebdomadaire, NumeroDossierMedical, Appel, NumeroAuthentifiant,
                       NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroAuthentifiantIManuel,
                       NumeroAuthentifiantImportENT, RencontresSepareesDesResponsables, APER,
                       DateAPER, ASSR1, DateASSR1, ASSR2, DateASSR2, APS, DateAPS, PSC1, DatePSC1))
template <>
inline constexpr bool kDispositionPropre<TypeElevePremiersChamps> = true;

// Its first number lies in the bytes that end the first part, after its flags.
struct TypeEleve : TypeElevePremiersChamps {
  // Keep a 4-byte number in first place: a member that needs 8-byte alignment could not start in
  // the few bytes left after the flags of the base.
  uint32_t NumeroCompagnieAssurance = 0;
  TypeNumeroSecuriteSociale NumeroSecuriteSociale;
  TChaineRare PoliceAssurance;
  // Holds the name of the GEP division, not its number; ElevesDeDivisionGEP compares it with the
  // Nom of the division row.
  TChaineRare NomDivisionGEP;
  TChaineRare NumeroDansEtablissement;
  TDateTime DateModifSconet = 0;
  TChaineRare NumeroChambre;
  TChaineRare Dortoir;
  TChaineRare IdentifiantSelf;
  uint32_t NumeroMutuelle = 0;
  uint32_t NumeroRaisonNonCotisationMutuelle = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t IdentSconet = 0;
  // Plain records and search keys start at 0, while a new row of the table gets kIdPrvNonAttribue.
  uint32_t IdPrv = 0;
  uint32_t NumeroLiveEdu = 0;
  // 0 means no photo and keeps the row out of the photo index.
  uint32_t NumeroFichierExternePhoto = 0;
  uint32_t NumeroFiliere = 0;
  Type3Etats CotisationMutuelle = TE_Inconnu;
  bool EstExportePostBac = false;
  bool EstExtrait = false;
};
// Naming the base lets code that walks the description reach the fields of the first part as well.
BOOST_DESCRIBE_STRUCT(TypeEleve, (TypeElevePremiersChamps),
                      (NumeroSecuriteSociale, NumeroCompagnieAssurance, PoliceAssurance,
                       NumeroMutuelle, CotisationMutuelle, NumeroRaisonNonCotisationMutuelle,
                       NomDivisionGEP, NumeroEleveGEP, IdentSconet, NumeroDansEtablissement, IdPrv,
                       DateModifSconet, EstExportePostBac, EstExtrait, NumeroLiveEdu,
                       NumeroFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf,
                       NumeroFiliere))
template <>
inline constexpr bool kDispositionPropre<TypeEleve> = true;

// The tables a pupil points to.
struct TTablesEleve {
  // These are references, so the struct must be filled at creation, cannot be reassigned, and
  // needs tables that outlive it. The order of the members is the order used by the braced list in
  // CreerDansBase. Constness does not pass through a reference, so const methods of TXiEleve can
  // still call non-const methods of these tables.
  TXiAuthentifiant& Authentifiants;
  TXiCivilite& Civilites;
  TXiCompagnieAssurance& CompagniesAssurance;
  TXiCoordonnees& Coordonnees;
  TXiDivisionGEP& Divisions;
  TXiDossierMedical& DossiersMedicaux;
  TXiEleveGEP& ElevesGEP;
  TXiExamenScolaire& Examens;
  TXiFichierExterne& FichiersExternes;
  TXiFiliere& Filieres;
  TXiLiveEdu& LiveEdu;
  TXiMEF& MEF;
  TXiMotifDeSortie& MotifsDeSortie;
  TXiMutuelle& Mutuelles;
  TXiPays& Pays;
  TXiProvenance& Provenances;
  TXiRaisonNonCotisationMutuelle& RaisonsNonCotisation;
  TXiRegimeEleve& RegimesEleve;
  TXiRegimeSortie& RegimesSortie;
  TXiStatutEleve& StatutsEleve;
  TXiVille& Villes;
};

class TXiEleve : public TXiMrv<TypeEleve> {
  CALVANE_CLASSE(TXiEleve, TXiMrv<TypeEleve>)

 public:
  // Usual way to build the table, as it finds the linked tables itself; the constructor expects
  // them ready.
  static std::unique_ptr<TXiEleve> CreerDansBase(TBaseXi& ABase);
  TXiEleve(TLiensTablesExterieures ALiens, TTablesEleve ATables);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeEleve& AArticle) const override;

  // The three predicates tell a filtered index what to do with a row: leave it out, or index it as
  // unique. They depend on the record alone. Dropping the test for empty or 0 would make all
  // pupils without a value compete for one unique key.
  int32_t PredicatNumeroNational(const TypeEleve& AEleve) const {
    return AEleve.NumeroNational.empty() ? modeNonIndexe : modeUnique;
  }
  int32_t PredicatAuthentifiantCAS(const TypeEleve& AEleve) const {
    return AEleve.NumeroAuthentifiantCAS == 0 ? modeNonIndexe : modeUnique;
  }
  int32_t PredicatPhoto(const TypeEleve& AEleve) const {
    return AEleve.NumeroFichierExternePhoto == 0 ? modeNonIndexe : modeUnique;
  }

  // Returns one pupil number for an exact match on the three values.
  uint32_t EleveDeNomPrenomNaissance(const std::string& ANom, const std::string& APrenom,
                                     TDateTime ADateNaissance);
  // An empty text always gives 0, even if several pupils have no national number.
  uint32_t EleveDeNumeroNational(const std::string& ANumeroNational);
  std::vector<uint32_t> ElevesDeDivisionGEP(uint32_t ANumeroDivisionGEP) const;
  // The defaults of the contact-details table when the pupil or its row is missing.
  void CoordonneesDEleve(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
  // 0 when the pupil, the contact row or the city is missing.
  uint32_t NumeroVilleDEleve(uint32_t ANumero) const;
  std::string Email(uint32_t ANumero) const;
  bool EmailAutorise(uint32_t ANumero) const;
  bool AUnEmail(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeVille(uint32_t ANumeroVille) const;
  // Ignores case; walks the whole table and computes an address for each pupil, so avoid calling
  // it in a loop.
  std::vector<uint32_t> ElevesDEmail(std::string_view AEmail) const;
  // Clamps ADate between entry and exit; a missing pupil leaves it unchanged.
  TDateTime DateDansScolarite(uint32_t ANumero, TDateTime ADate) const;
  bool EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const;
  // ADate 0: today. Strictly before.
  bool DateSortieAvant(uint32_t ANumero, TDateTime ADate, TDateTime& ADateSortie) const;
  // True for a missing pupil, because no departure is found for it.
  bool NonSortiAvant(uint32_t ANumero, TDateTime ADate) const;
  TDateTime DateSortieEtablissement(uint32_t ANumero) const;
  // DateInfinie for a missing pupil, who is then never present.
  TDateTime DateEntreeEtablissement(uint32_t ANumero) const;
  bool EstMajeur(uint32_t ANumero) const;
  bool EstDelegue(uint32_t ANumero) const;
  bool RencontresSepareesDesResponsables(uint32_t ANumero) const;
  // The certificate questions pass a pointer to the field to read. ASSR1 belongs to the base
  // struct, and the language converts its pointer to one on TypeEleve, so the same helper serves
  // them all.
  bool ASSR1Obtenu(uint32_t ANumero) const { return Obtenu(ANumero, &TypeEleve::ASSR1); }
  bool ASSR2Obtenu(uint32_t ANumero) const { return Obtenu(ANumero, &TypeEleve::ASSR2); }
  bool PSC1Obtenu(uint32_t ANumero) const { return Obtenu(ANumero, &TypeEleve::PSC1); }
  bool APERObtenu(uint32_t ANumero) const { return Obtenu(ANumero, &TypeEleve::APER); }
  bool APSObtenu(uint32_t ANumero) const { return Obtenu(ANumero, &TypeEleve::APS); }
  uint32_t NumeroRegimeEleve(uint32_t ANumero) const;
  uint32_t NumeroDossierMedical(uint32_t ANumero) const;
  uint32_t NumeroExamenScolaire(uint32_t ANumero) const;
  uint32_t NumeroFichierExternePhoto(uint32_t ANumero) const;
  uint32_t NumeroFiliere(uint32_t ANumero) const;
  // Same names ignoring blanks, hyphens, case and accents, born the same day.
  std::vector<uint32_t> ElevesHomonymes(std::string_view ANom, std::string_view APrenom,
                                        TDateTime ADateNaissance) const;

  // The searches in this group take the number of a linked row, not of a pupil, and return the
  // pupils whose column holds it.
  std::vector<uint32_t> ElevesDeAuthentifiant(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeAuthentifiantCAS(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeAuthentifiantENT(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeAuthentifiantIManuel(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeCivilite(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeCompagnieAssurance(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeCoordonnees(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeDossierMedical(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeEleveGEP(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeDernierEtablissement(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeEtablissementBase(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeExamenScolaire(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeFiliere(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeMEF(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeMEFPrecedent(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeMotifDeSortie(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeMutuelle(uint32_t ANumero);
  std::vector<uint32_t> ElevesDePaysNaissance(uint32_t ANumero);
  std::vector<uint32_t> ElevesDePaysNat(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeProvenance(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeRaisonNonCotisationMutuelle(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeRegimeEleve(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeRegimeSortie(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeStatutEleve(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeStatutElevePrecedent(uint32_t ANumero);
  std::vector<uint32_t> ElevesDeVilleNaissance(uint32_t ANumero);

  // The returned pointers belong to the table's own indexes: use them while the table lives and do
  // not delete them.
  TIndex* IndexNomPrenomNaissance() const { return FIndexNomPrenomNaissance; }
  // The given pupils in the table's sort order (name, first name, birth date).
  std::vector<uint32_t> DansLOrdreDuTri(std::vector<uint32_t> AEleves) const;
  TIndex* IndexIdentSconet() const { return FIndexIdentSconet; }
  TIndex* IndexExportePostBac() const { return FIndexExportePostBac; }
  TIndex* IndexExtrait() const { return FIndexExtrait; }
  TIndex* IndexNumeroDansEtablissement() const { return FIndexNumeroDansEtablissement; }
  TIndex* IndexIdPrv() const { return FIndexIdPrv; }
  TIndex* IndexPhoto() const { return FIndexPhoto; }
  TIndex* IndexDortoir() const { return FIndexDortoir; }

 private:
  // True only for TE_Oui: a missing pupil, an unknown state and a negative one all give false. The
  // operator .* binds tighter than ==, so the field is read first and then compared.
  bool Obtenu(uint32_t ANumero, Type3Etats TypeEleve::*ACertificat) const {
    return ArticleExiste(ANumero) && Donnees(ANumero).*ACertificat == TE_Oui;
  }
  // Shared body of the searches by linked row. ARemplir writes the wanted number into a fresh key,
  // and the index returns the rows that match. Pass an index with a single column: with two, the
  // column left unfilled would be searched at its default value.
  template <class Remplir>
  std::vector<uint32_t> Liste(TIndex* AIndex, Remplir ARemplir) {
    TypeEleve cle;
    // Runs at once and is not kept, so callers may capture their parameters by reference.
    ARemplir(cle);
    return AIndex->NumerosPourCle(cle);
  }

  // Keeps the access to establishment tables that may be absent, and supplies the main
  // establishment for new rows.
  TLiensTablesExterieures FLiens;
  TTablesEleve FTables;
  // The pointers below have no initialiser: each gets its value from CreerIndex or
  // CreerIndexFiltre in the constructor. A new index therefore needs both a member here and a line
  // there, or the pointer is read before it is set.
  TIndex* FIndexNomPrenomNaissance;
  TIndex* FIndexIdentSconet;
  TIndex* FIndexExportePostBac;
  TIndex* FIndexEleveGEP;
  TIndex* FIndexExtrait;
  // Filtered by PredicatNumeroNational, so walking it does not visit all pupils.
  TIndex* FIndexNumeroNational;
  TIndex* FIndexNumeroDansEtablissement;
  TIndex* FIndexIdPrv;
  TIndex* FIndexAuthentifiantENT;
  TIndex* FIndexAuthentifiant;
  TIndex* FIndexAuthentifiantCAS;
  TIndex* FIndexPhoto;
  TIndex* FIndexDortoir;
  TIndex* FIndexNumeroAuthentifiantIManuel;
  TIndex* FIndexNumeroAuthentifiantImportENT;
  TIndex* FIndexNumeroCivilite;
  TIndex* FIndexNumeroCompagnieAssurance;
  TIndex* FIndexNumeroCoordonnees;
  TIndex* FIndexNomDivisionGEP;
  TIndex* FIndexNumeroDossierMedical;
  TIndex* FIndexNumeroDernierEtablissement;
  TIndex* FIndexScolaritePrecedenteNumeroEtablissement;
  // The establishment alone; FIndexIdentSconet has the same column in second place, after
  // IdentSconet.
  TIndex* FIndexNumeroDefautEtablissementBase;
  TIndex* FIndexNumeroExamenScolaire;
  TIndex* FIndexNumeroFiliere;
  TIndex* FIndexNumeroLiveEdu;
  TIndex* FIndexScolariteActiveNumeroMEF;
  TIndex* FIndexScolaritePrecedenteNumeroMEF;
  TIndex* FIndexNumeroMotifDeSortie;
  TIndex* FIndexNumeroMutuelle;
  TIndex* FIndexInfoNaissanceNumeroPaysNaissance;
  TIndex* FIndexInfoNaissanceNumeroPaysNat;
  TIndex* FIndexNumeroProvenance;
  TIndex* FIndexNumeroRaisonNonCotisationMutuelle;
  TIndex* FIndexScolariteActiveNumeroRegimeEleve;
  TIndex* FIndexScolariteActiveNumeroRegimeSortie;
  TIndex* FIndexScolariteActiveNumeroStatutEleve;
  TIndex* FIndexScolaritePrecedenteNumeroStatutEleve;
  // City of birth, not of residence: the latter comes from the contact details and has no index
  // here, which is why ElevesDeVille walks the table.
  TIndex* FIndexInfoNaissanceNumeroVilleNaissance;
};

}  // namespace calvane
