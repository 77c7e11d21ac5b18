/*
 * Runs each stored table through two tests: one adds a row to a base in memory and compares the
 * written block with pinned hexadecimal text, the other reads that text back and compares the row.
 * Cas and CasLienDuPassage turn a typed row into a TCasOctetsTable whose functions hide the row
 * type, so that unlike tables fit in the one array kCas. For links, Cibles must run before the row
 * is made or checked, since a link names its targets by row number. Version decides which stored
 * form the image uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

// The bytes a saved base holds for the tables whose stored record is their row as it stands:
// the data block of one row whose other fields all differ, written and read back. The stored layout
// is what every school's file holds, so a field that moves, changes width or leaves the record
// fails here with the bytes it changed.

namespace calvane {
namespace {

using essai::TBaseEtImage;
using essai::TBaseMrvEssai;

// Two digits make one byte, high digit first: 4d gives 0x4D. Empty text gives no bytes, and a last
// digit without a partner is left out.
Octets Hexa(std::string_view ATexte) {
  Octets octets;
  // Written as i + 1 < size because size() - 1 would wrap round on empty text.
  for (size_t i = 0; i + 1 < ATexte.size(); i += 2)
    octets.push_back(
        static_cast<uint8_t>(std::stoi(std::string(ATexte.substr(i, 2)), nullptr, 16)));
  return octets;
}

// Reverse of Hexa. The digits are lowercase and the texts are compared as they stand, so Attendu
// has to be lowercase too.
std::string EnHexa(std::string_view AOctets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string texte;
  for (char c : AOctets) {
    // A plain char may be signed: 0xC3 would then be negative and its shift would give a negative
    // index into kChiffres.
    const auto octet = static_cast<uint8_t>(c);
    // For 0x4D, 4 comes from the shift and d (13) from the mask.
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 15];
  }
  return texte;
}

// One table under test. Remplir and Relue are std::function objects because the row type differs
// from case to case, and Cibles may be empty, which the tests check before calling it.
struct TCasOctetsTable {
  const char* Nom;
  // Adds the row to the in-memory table of the image's base.
  std::function<void(TBaseMrvEssai&)> Remplir;
  // Whether the row read back from the bytes is the one written.
  std::function<bool(TBaseMrvEssai&)> Relue;
  // Used both ways: compared with what is written, and turned into bytes by Hexa as the block to
  // read. It is one string without spaces, even where the source splits it.
  const char* Attendu;
  // A table the product stopped storing is written as the last version that stored it, a table
  // whose current record came later as the first version of that record.
  TypeVersion Version{24, 0, 0, 0};
  // The rows the table's references name, made alike before the row is written and before it is
  // read, so that they get the same numbers.
  std::function<void(TBaseMrvEssai&)> Cibles;
};

// The row is captured by value, so the function can be stored in a case and run later, when the
// image exists. Creer gives the row its number and Ident in that base.
template <class TXi>
std::function<void(TBaseMrvEssai&)> Ligne(typename TXi::TypeArticle ALigne) {
  return [ALigne](TBaseMrvEssai& ABase) { ABase.Table<TXi>().Creer(ALigne); };
}

// A field of fixed length (a value per stage) is compared value by value.
template <class T>
bool ValeursEgales(const T& AGauche, const T& ADroite) {
  // Two built-in arrays compared with == would compare addresses, never equal for two rows, so
  // their elements are compared instead.
  if constexpr (std::is_array_v<T>)
    return std::ranges::equal(AGauche, ADroite);
  else
    return AGauche == ADroite;
}

// Field by field, as the row's record declares its fields.
template <class T>
bool ChampsEgaux(const T& AGauche, const T& ADroite) {
  bool egaux = true;
  // describe_members lists the public fields the record declares to Boost.Describe, without
  // inherited ones, since mod_inherited is not asked for. A new field is compared only once it is
  // in that description, so one left out there would go unnoticed on reading.
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto AChamp) {
        // After the first difference && skips the remaining comparisons, though the loop itself
        // still runs to its end.
        egaux = egaux && ValeursEgales(AGauche.*AChamp.pointer, ADroite.*AChamp.pointer);
      });
  return egaux;
}

// The row expected is the one given to Ligne, so its Ident has to be the one the table hands out,
// otherwise the search by Ident finds nothing.
template <class TXi>
std::function<bool(TBaseMrvEssai&)> Relue(typename TXi::TypeArticle ALigne) {
  return [ALigne](TBaseMrvEssai& ABase) {
    // A table with fixed rows (the empty contract) adds them once read: the row is found by its
    // Ident.
    auto& table = ABase.Table<TXi>();
    const uint32_t numero = table.NumeroDIdent(ALigne.Ident);
    // Number 0 means that no row has this Ident; testing it first keeps Donnees from being asked
    // for row 0.
    return numero != 0 && ChampsEgaux(table.Donnees(numero), ALigne);
  };
}

// Builds a case from one row: the same value is written by one test and expected by the other, so
// the two directions cannot drift apart. TXi is given explicitly, as it cannot be deduced from the
// nested type TypeArticle.
template <class TXi>
TCasOctetsTable Cas(const char* ANom, typename TXi::TypeArticle ALigne, const char* AAttendu,
                    TypeVersion AVersion = {24, 0, 0, 0},
                    std::function<void(TBaseMrvEssai&)> ACibles = {}) {
  return {ANom, Ligne<TXi>(ALigne), Relue<TXi>(ALigne), AAttendu, AVersion, std::move(ACibles)};
}

// Three infirmary visits of one pupil (Idents 0x21 to 0x23), then two acts or symptoms (0x31,
// 0x32).
template <class TXiActe>
void VisitesEtActes(TBaseMrvEssai& ABase) {
  // The pupil comes first because every visit below needs its row number.
  TypeEleve eleve;
  eleve.Ident = 0x51;
  eleve.Nom = "ELEVE";
  const uint32_t numeroEleve = ABase.Table<TXiEleve>().TCustomXi::Creer(&eleve);
  // Three visits but two acts: the link made later names the third of the one and the second of
  // the other, so a confusion of the two targets shows.
  for (uint32_t ident = 0x21; ident <= 0x23; ++ident) {
    TypePassageInfirmerie passage;
    passage.Ident = ident;
    passage.NumeroEleve = numeroEleve;
    // 46000 + 0x21 = 46033 for the first visit, up to 46035 for the third.
    passage.HeureDepart = 46000 + ident;
    ABase.Table<TXiPassageInfirmerie>().TCustomXi::Creer(&passage);
  }
  for (uint32_t ident = 0x31; ident <= 0x32; ++ident) {
    typename TXiActe::TypeArticle acte;
    acte.Ident = ident;
    // to_string writes decimal, so the labels read Acte 49 and Acte 50 for 0x31 and 0x32.
    acte.Libelle = "Acte " + std::to_string(ident);
    ABase.Table<TXiActe>().TCustomXi::Creer(&acte);
  }
}

// The link of the last visit to the second act or symptom, by their row numbers in ABase.
template <class TXi, class TXiActe, auto AChampActe>
typename TXi::TypeArticle LienDuPassage(TBaseMrvEssai& ABase) {
  typename TXi::TypeArticle lien;
  // 1 is the Ident the first row of the link table gets, which Relue searches for.
  lien.Ident = 1;
  // In memory a link holds row numbers, in the stored block Idents. The numbers are therefore
  // looked up in the base at hand, and a missing target would give 0.
  lien.NumeroPassageInfirmerie = ABase.Table<TXiPassageInfirmerie>().NumeroDIdent(0x23);
  lien.*AChampActe = ABase.Table<TXiActe>().NumeroDIdent(0x32);
  return lien;
}

// A link between an infirmary visit and an act or symptom: its stored fields hold the Idents of
// its targets, which both images hold.
template <class TXi, class TXiActe, auto AChampActe>
TCasOctetsTable CasLienDuPassage(const char* ANom, const char* AAttendu) {
  // Cas cannot serve here, as it needs the row before a base exists. The two lambdas build the
  // link afresh from the base they are given, whose targets VisitesEtActes has already made.
  return {ANom,
          [](TBaseMrvEssai& ABase) {
            ABase.Table<TXi>().Creer(LienDuPassage<TXi, TXiActe, AChampActe>(ABase));
          },
          [](TBaseMrvEssai& ABase) {
            // Relue returns a function, called at once on the same base, so the expected numbers
            // are those of the base that read the block.
            return Relue<TXi>(LienDuPassage<TXi, TXiActe, AChampActe>(ABase))(ABase);
          },
          AAttendu,
          {24, 0, 0, 0},
          VisitesEtActes<TXiActe>};
}

// Takes single weeks, not a range: {4, 6} leaves week 5 out.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine domaine;
  for (int semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// In this row and those that follow, the first value is the Ident. It is 1, the Ident the table
// gives the row in a new image; Relue would not find the row under another value.
const TypePreselectionSemaine kPreselection{1, "Semaines A", Semaines({1, 9, 52})};
// The values rise from 3 to 11 and end with 0x15 (21), so two fields exchanged or one lost changes
// the bytes.
const TypeContraintesClasse kContraintesClasse{1, true, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x15};
const TypePilierDeCompetence kPilier{1, OCPIL_LANGFRANC, "P9", "Pilier", "Pil", 7, true, true};
// The code is text: its leading zero must still be there after reading.
const TypeDepartement kDepartement{1, "075", "Paris"};
// Santé has five characters but six bytes in UTF-8, so a length counted in characters would not
// match.
const TypeDomaineProfessionnel kDomaine{1, "Santé"};
const TypeCompagnieAssurance kCompagnie{1, "Mutuelle"};
const TypeCommentaireOrientation kCommentaire{1, "Avis favorable"};
// Four texts in a row, each different, so that an exchange of two of them shows even where the
// lengths agree, as for C1 and G2.
const TypeContrat kContrat{1, "C1", "G2", "Court", "Contrat long"};
const TypeDisciplineGEP kDiscipline{1, "L0100", "Lettres"};
const TypeDemiJourneeFermeeDEP kDemiJournee{1, 45000.0, ApresMidi};
const TypeRaisonNonCotisationMutuelle kRaison{1, "Boursier"};
const TypeRegimeSortie kRegimeSortie{1, "R2", "Sortie libre"};
const TypeSymptomeMedical kSymptome{1, OCSM_Pre_Fievre, "Fièvre"};
const TypeTypeInterventionInfirmerie kTypeIntervention{1, OCTIII_Pre_Brev, "Brève"};
// A base read gives each predefined outcome its label back: the row is the school's own.
const TypeIssueInterventionInfirmerie kIssue{1, OCIII_Utilisateur, "Hôpital"};
const TypeFonctionEntreprise kFonction{1, "Tuteur"};
// 38000.25 is exact in binary floating point, so the value read back can be compared with ==
// without rounding.
const TypeEleveHistorique kEleveHistorique{1, "MARTIN", "Zoé", 38000.25, "123456789AB"};
// Works like kContraintesClasse, with a longer run (3 to 13) and its own last value, 0x2A.
const TypeContraintesProfesseur kContraintesProfesseur{1, true, 3,  4,  5,  6,  7,
                                                       8, 9,    10, 11, 12, 13, 0x2A};
const TypeOption kOption{1, "Latin", "Grec", "Chinois"};
const TypeSurMatiere kSurMatiere{1, "Sciences"};
const TypeSujetDeStage kSujet{1, "Vente"};
const TypeModaliteAffectation kModaliteAffectation{1, OCMA_Pre_Remplacement, "Remplacement"};
const TypeModaliteService kModaliteService{1, OCMS_Pre_MiTemps, "Mi-temps"};
const TypeNatureSupport kNatureSupport{1, OCNS_Pre_PEPS, "PEPS"};
const TypeLibelleCours kLibelleCours{1, OCLC_Pre_TP, "Travaux pratiques"};
// The two weights differ: equal halves of 50 would hide an exchange.
const TypePonderation kPonderation{1, 45.0, 55.0, true};
const TypeStatut kStatut{1, OCST_Pre_Provisoire, "Stagiaire", STP_Aucun};
const TypeSequence kSequence{1, "S1", 3, 4};
// Opposite flags, true then false, tell the two fields apart.
const TypeSequenceHoraire kSequenceHoraire{1, 5, "M3", true, false};
const TypeRecreation kRecreation{1, "Récréation", 6, true, OCR_ApresMidi};
const TypeTypeDeStage kTypeDeStage{1, OCTDS_Pre_Ouvrier, "Ouvrier"};
// The bytes of 0x00112233 all differ, so a change of byte order cannot pass.
const TypeSite kSite{1, OCS_Pre_Principal, "Annexe", 0x00112233};
const TypeMEFStat4GEP kMEFStat4{1, "2111", true};
const TypeQCMEditeur kQCMEditeur{1, "Éditions"};
const TypeFonctionProf kFonctionProf{1, OCFP_Pre_Direction, "Direction"};
const TypeGrade kGrade{1, OCG_Pre_AGREGE, "Agrégé"};
// One status per kind of resource, each a different one.
const TypeTableauStatutsMotifs kStatutsMotifs{Administratif, Personnel, Accompagnateur, AbsEleve,
                                              SMAucun};
const TypeMotifAbsenceRessource kMotifAbsence{
    1, OCMAR_Pre_Stage, 0x00445566, kStatutsMotifs, "Stage", depSystemeEducatif};
const TypeRegimeEleve kRegimeEleve{1, "DP", "Demi-pensionnaire", 5, true, "29"};
const TypeNiveauDAcquisition kNiveauDAcquisition{
    1, OCNDA_Acquis, 7, "A", "Acquis", 0x0000FF00, {tGVC_Item, tGVC_Competence}, false};
// Weeks 2 and 3 are neighbours, while kAlternance has 4 and 6 with a gap, so both shapes of a
// domain are stored.
const TypePeriodeCalendrier kPeriodeCalendrier{
    1, OCPC_Expl_Semestriel, "Semestre 1", Semaines({2, 3}), "S1", "Semestre", 0x00AABBCC, true};
const TypeAlternance kAlternance{1, OCA_Pre_Q1, "Q1", 9, {QZ1}, Semaines({4, 6})};
const TypeGenreEtablissement kGenreEtablissement{1, OCGE_Pre_Lycee, "Lycée"};
const TypeOrientation kOrientation{1, "Seconde", CycleLong};
const TypeAvisOrientationConseil kAvisOrientation{1, "Favorable"};
// The last field is raw data: 0x89 cannot start a UTF-8 character, so these two bytes would not
// survive being treated as text.
const TypeSignatureCP kSignature{1, OCE_Pre_Principal, "Proviseur", {0x89, 0x50}};
const TypeAvisChefDEtablissement kAvisChef{1, OCACDE_AssezFavorable, "Assez bien", 9, true};
const TypeDossierMedical kDossierMedical{1,        "Dr Lenoir",  "0102", true,
                                         "asthme", "inhalateur", true};
// Four texts of 2, 3, 15 and 11 bytes, so each length as well as each content marks its field.
const TypeExamenScolaire kExamenScolaire{
    1, OCES_Pre_SerieProfessionnelle, "SP", "pro", "professionnelle", "sans option"};
const TypeFiliere kFiliere{1, OCF_Pre_Lycee_1ereSTMG, Lycee, "1STMG", "Première STMG", true};
const TypeFonctionPersonnel kFonctionPersonnel{1, TypeOrigineCreationFonctionPersonnel::OCFP_CPE,
                                               "CPE", FP_VieScolaire};
// Six different numbers in three pairs: an exchange inside a pair or between two pairs shows.
const TypeNiveau kNiveau{1,    OCN_Pre_ULIS, "ULIS",       "Dispositif",
                         true, {0x03, 0x05}, {0x06, 0x0A}, {11, 12}};
const TypePalier kPalier{1, "Palier 3", "P3", 7, "B1", true, "LPC3"};
// 45000.375 and 0.5 are sums of powers of two, so they too come back without rounding.
const TypeStatsPageInternet kStatsPage{1, 7, 13, 45000.375, 2, 9, 0.5};
// A profile whose rights differ in each mode and from byte to byte of a mode.
TypeAutorisationPersonnel ProfilPersonnel() {
  // Starts from the default rights and switches on a few; the rights not named here keep their
  // defaults, which the pinned bytes therefore cover as well.
  TypeAutorisationPersonnel profil;
  profil.Ident = 1;
  profil.OrigineCreation = OCAPe_Pre_Profil1;
  profil.Libelle = "Vie";
  profil.Autorisations[MCP_Calvane].SaisieAutorisee = true;
  profil.Autorisations[MCP_Calvane].AutAbsence.ConsulterAbsence = true;
  profil.Autorisations[MCP_Calvane].AccesZAVSalles = true;
  // The second mode gets other rights than the first, so writing one mode twice or in the wrong
  // place would show.
  profil.Autorisations[MCP_Trv].AutEleve.ModifierMemosEleves = true;
  profil.Autorisations[MCP_Trv].AutInfos.EstAutoriseATelechargerClient = true;
  profil.Autorisations[MCP_Trv].RechercherCreneau = true;
  profil.DeconnexionAuto = true;
  // 300 is 0x012C and needs more than one byte; a field narrowed to one byte would come back as
  // 44.
  profil.DelaiDeconnexion = 300;
  return profil;
}

// Each block: the table's version and row count, "ArTi", then the row (the Ident is the one the
// table gave it). The bytes are those the tables wrote while they declared a stored record of
// their own beside their row.
const TCasOctetsTable kCas[] = {
    Cas<TXiPreselectionSemaine>(
        "PERIODEPERSONNALISEE", kPreselection,
        "010000000100000041725469010000000a00000053656d61696e657320410202000000001000"),
    Cas<TXiContraintesClasse>("CONTRAINTESCLASSE", kContraintesClasse,
                              "01000000010000004172546901000000010300000004000000050000000600000007"
                              "00000008000000090000000a0000000b00000015"),
    Cas<TXiPilierDeCompetence>("PILIERDECOMPETENCE", kPilier,
                               "01000000010000004172546901000000020200000050390600000050696c6965720"
                               "300000050696c070000000101"),
    Cas<TXiDepartement>("DEPARTEMENT", kDepartement,
                        "0100000001000000417254690100000003000000303735050000005061726973"),
    Cas<TXiDomaineProfessionnel>("DOMAINEPROFESSIONNEL", kDomaine,
                                 "010000000100000041725469010000000600000053616e74c3a9"),
    Cas<TXiCompagnieAssurance>("COMPAGNIEASSURANCE", kCompagnie,
                               "01000000010000004172546901000000080000004d757475656c6c65"),
    Cas<TXiCommentaireOrientation>(
        "COMMENTAIREORIENTATION", kCommentaire,
        "010000000100000041725469010000000e00000041766973206661766f7261626c65"),
    Cas<TXiContrat>("CONTRAT", kContrat,
                    "0100000001000000417254690100000002000000433102000000473205000000436f7572740c00"
                    "0000436f6e74726174206c6f6e67"),
    Cas<TXiDisciplineGEP>(
        "DISCIPLINEGEP", kDiscipline,
        "01000000010000004172546901000000050000004c30313030070000004c657474726573"),
    Cas<TXiDemiJourneeFermeeDEP>("DEMIJOURNEEFERMEEDEP", kDemiJournee,
                                 "010000000100000041725469010000000000000000f9e54001"),
    Cas<TXiRaisonNonCotisationMutuelle>("RAISONNONCOTISATIONMUTUELLE", kRaison,
                                        "0100000001000000417254690100000008000000426f757273696572"),
    Cas<TXiRegimeSortie>(
        "REGIMESORTIE", kRegimeSortie,
        "010000000100000041725469010000000200000052320c000000536f72746965206c69627265",
        {12, 0, 0, 0}),
    Cas<TXiSymptomeMedical>("SYMPTOMEMEDICAL", kSymptome,
                            "0100000001000000417254690100000003070000004669c3a8767265"),
    Cas<TXiTypeInterventionInfirmerie>("TYPEINTERVENTIONINFIRMERIE", kTypeIntervention,
                                       "0100000001000000417254690100000001060000004272c3a87665"),
    Cas<TXiIssueInterventionInfirmerie>(
        "ISSUEINTERVENTIONINFIRMERIE", kIssue,
        "01000000010000004172546901000000000800000048c3b4706974616c"),
    Cas<TXiFonctionEntreprise>("FONCTIONENTREPRISE", kFonction,
                               "0100000001000000417254690100000006000000547574657572"),
    Cas<TXiEleveHistorique>("ELEVEHISTORIQUE", kEleveHistorique,
                            "01000000010000004172546901000000060000004d415254494e040000005a6fc3a900"
                            "000000088ee2400b0000003132333435363738394142"),
    Cas<TXiContraintesProfesseur>("CONTRAINTESPROFESSEUR", kContraintesProfesseur,
                                  "0100000001000000417254690100000001030000000400000005000000060000"
                                  "000700000008000000090000000a0000000b0000000c0000000d0000002a"),
    Cas<TXiOption>("OPTION", kOption,
                   "01000000010000004172546901000000050000004c6174696e040000004772656307000000"
                   "4368696e6f6973"),
    Cas<TXiSurMatiere>("SURMATIERE", kSurMatiere,
                       "0100000001000000417254690100000008000000536369656e636573"),
    Cas<TXiSujetDeStage>("SUJETDESTAGE", kSujet,
                         "010000000100000041725469010000000500000056656e7465"),
    Cas<TXiLibelleCours>(
        "LIBELLECOURS", kLibelleCours,
        "0100000001000000417254690100000003110000005472617661757820707261746971756573",
        {20, 0, 0, 0}),
    Cas<TXiPonderation>("PONDERATION", kPonderation,
                        "0100000001000000417254690100000000000000008046400000000000804b4001",
                        {12, 0, 0, 0}),
    Cas<TXiStatut>("STATUT", kStatut,
                   "01000000010000004172546901000000010900000053746167696169726502", {12, 0, 0, 0}),
    Cas<TXiModaliteAffectation>(
        "MODALITEAFFECTATION", kModaliteAffectation,
        "01000000010000004172546901000000020c00000052656d706c6163656d656e74", {12, 0, 0, 0}),
    Cas<TXiModaliteService>("MODALITESERVICE", kModaliteService,
                            "0100000001000000417254690100000003080000004d692d74656d7073",
                            {12, 0, 0, 0}),
    Cas<TXiNatureSupport>("NATURESUPPORT", kNatureSupport,
                          "01000000010000004172546901000000030400000050455053", {12, 0, 0, 0}),
    Cas<TXiSequence>("SEQUENCE", kSequence,
                     "010000000100000041725469010000000200000053310300000004000000"),
    Cas<TXiSequenceHoraire>("SEQUENCEHORAIRE", kSequenceHoraire,
                            "0100000001000000417254690100000005000000020000004d330100"),
    Cas<TXiRecreation>(
        "RECREATION", kRecreation,
        "010000000100000041725469010000000c00000052c3a96372c3a96174696f6e060000000102"),
    Cas<TXiTypeDeStage>("TYPEDESTAGE", kTypeDeStage,
                        "0100000001000000417254690100000002070000004f757672696572"),
    Cas<TXiSite>("SITE", kSite, "010000000100000041725469010000000106000000416e6e65786533221100"),
    Cas<TXiMEFStat4GEP>("MEFSTAT4GEP", kMEFStat4,
                        "01000000010000004172546901000000040000003231313101"),
    Cas<TXiQCMEditeur>("QCMEDITEUR", kQCMEditeur,
                       "0100000001000000417254690100000009000000c389646974696f6e73"),
    Cas<TXiFonctionProf>("FONCTIONPROF", kFonctionProf,
                         "010000000100000041725469010000000209000000446972656374696f6e"),
    Cas<TXiGrade>("GRADE", kGrade, "010000000100000041725469010000000208000000416772c3a967c3a9"),
    Cas<TXiMotifAbsenceRessource>(
        "MOTIFABSENCERESSOURCE", kMotifAbsence,
        "010000000100000041725469010000000f66554400010203040005000000537461676502"),
    Cas<TXiRegimeEleve>("REGIMEELEVE", kRegimeEleve,
                        "010000000100000041725469010000000200000044501100000044656d692d70656e73696f"
                        "6e6e616972650501020000003239"),
    Cas<TXiNiveauDAcquisition>(
        "NIVEAUDACQUISITION", kNiveauDAcquisition,
        "01000000010000004172546901000000020700000001000000410600000041637175697300ff00000600"),
    Cas<TXiPeriodeCalendrier>("PERIODECALENDRIER", kPeriodeCalendrier,
                              "01000000010000004172546901000000030a00000053656d657374726520310c0000"
                              "00000000000200000053310800000053656d6573747265ccbbaa0001"),
    Cas<TXiAlternance>("ALTERNANCE", kAlternance,
                       "010000000100000041725469010000000402000000513109000000025000000000000000"),
    Cas<TXiGenreEtablissement>("GENREETABLISSEMENT", kGenreEtablissement,
                               "0100000001000000417254690100000003060000004c7963c3a965"),
    Cas<TXiOrientation>("ORIENTATION", kOrientation,
                        "01000000010000004172546901000000070000005365636f6e646502"),
    Cas<TXiAvisOrientation>("AVISORIENTATION", kAvisOrientation,
                            "01000000010000004172546901000000090000004661766f7261626c65"),
    Cas<TXiSignature>("SIGNATURE", kSignature,
                      "01000000010000004172546901000000010900000050726f766973657572020000008950"),
    Cas<TXiAutorisationPersonnel>(
        "AUTORISATIONPERSONNEL", ProfilPersonnel(),
        "010000000100000041725469010000000103000000566965010000000001000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000001000000000000000000000000000000000000"
        "00000000000100000000000000000000000000000000000000000000000001000001012c010000",
        {24, 0, 5, 0}),
    Cas<TXiAvisChefDEtablissement>(
        "AVISCHEFDETABLISSEMENT", kAvisChef,
        "01000000010000004172546901000000030a000000417373657a206269656e0900000001", {24, 0, 5, 0}),
    Cas<TXiDossierMedical>("DOSSIERMEDICAL", kDossierMedical,
                           "01000000010000004172546901000000090000004472204c656e6f69720400000030313"
                           "0320106000000617374686d650a000000696e68616c617465757201"),
    Cas<TXiExamenScolaire>("EXAMENSCOLAIRE", kExamenScolaire,
                           "01000000010000004172546901000000030200000053500300000070726f0f000000707"
                           "26f66657373696f6e6e656c6c650b00000073616e73206f7074696f6e"),
    Cas<TXiFiliere>("FILIERE", kFiliere,
                    "010000000100000041725469010000002901050000003153544d470e0000005072656d69c3a872"
                    "652053544d4701"),
    Cas<TXiFonctionPersonnel>("FONCTIONPERSONNEL", kFonctionPersonnel,
                              "01000000010000004172546901000000050300000043504502"),
    Cas<TXiNiveau>("NIVEAU", kNiveau,
                   "010000000100000041725469010000000804000000554c49530a000000446973706f73697469660"
                   "10305060a0b0000000c000000",
                   {24, 0, 5, 0}),
    Cas<TXiPalier>("PALIER", kPalier,
                   "010000000100000041725469010000000800000050616c696572203302000000503307000000020"
                   "00000423101040000004c504333"),
    Cas<TXiStatsPageInternet>(
        "STATSPAGEINTERNET", kStatsPage,
        "01000000010000004172546901000000070d000000000cf9e5400200000009000000000000000000e03f",
        {24, 0, 5, 13}),
    CasLienDuPassage<TXiRelationActeMedicalPassageInfirmerie, TXiActeMedical,
                     &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical>(
        "RELATIONACTEMEDICALPASSAGEINFIRMERIE", "010000000100000041725469010000002300000032000000"),
    CasLienDuPassage<TXiRelationSymptomeMedicalPassageInfirmerie, TXiSymptomeMedical,
                     &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical>(
        "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE",
        "010000000100000041725469010000002300000032000000"),
};

class OctetsTablesStockees : public testing::TestWithParam<TCasOctetsTable> {};

TEST_P(OctetsTablesStockees, ARowWritesThePinnedBytes) {
  const TCasOctetsTable& cas = GetParam();
  // A new image per case holds this one table and no earlier rows, so Idents and row numbers start
  // the same in the writing test and in the reading one.
  TBaseEtImage image(cas.Version, PQS_CALVANE, {InstanciateurTableMrv(cas.Nom)});
  // Fails here if the table is not stored for this product at cas.Version, before the block is
  // asked for by name.
  ASSERT_NE(image.Ruz->GetRuzDonneeParNom(cas.Nom), nullptr);
  // Targets first: Remplir looks up their row numbers, and without them a link would be given 0.
  if (cas.Cibles) cas.Cibles(*image.Base);
  cas.Remplir(*image.Base);
  // Compared as hexadecimal text, so a failure prints readable digits instead of raw bytes.
  EXPECT_EQ(EnHexa(image.EcrireBloc(cas.Nom)), cas.Attendu);
}

TEST_P(OctetsTablesStockees, ThePinnedBytesReadBackAsTheRow) {
  const TCasOctetsTable& cas = GetParam();
  TBaseEtImage image(cas.Version, PQS_CALVANE, {InstanciateurTableMrv(cas.Nom)});
  ASSERT_NE(image.Ruz->GetRuzDonneeParNom(cas.Nom), nullptr);
  // Targets again before reading, this time because the Idents in the block have to be turned back
  // into row numbers.
  if (cas.Cibles) cas.Cibles(*image.Base);
  const Octets octets = Hexa(cas.Attendu);
  // The string is built from two iterators to keep the zero bytes; built from a char pointer it
  // would end at the first zero, already the second byte of a block.
  EXPECT_FALSE(image.LireBloc(cas.Nom, std::string(octets.begin(), octets.end())));
  EXPECT_FALSE(image.Exception);
  // The read may succeed and still give a wrong value, so the row itself is compared field by
  // field.
  EXPECT_TRUE(cas.Relue(*image.Base));
}

// Both tests run for every entry of kCas. The table name ends the test name, so a table can appear
// only once there; GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(TablesTellesLaLigne, OctetsTablesStockees, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<TCasOctetsTable>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
