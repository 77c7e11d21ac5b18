/*
 * Stores and reloads the print options of report cards and transcripts. Each block of names has
 * one walk that takes a reading or a writing liaison, so both directions share the same keys in
 * the same order. On reading, LireDansUneCopie calls LireSesProps on a copy, which handles the
 * inherited names, then the shared ones, then those of the concrete class, and moves the copy in
 * only when all have succeeded. Writing follows the same sequence through EcrireSesProps.
 */
#include "printing/rapports/OptionsBulletinReleve.h"

#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

namespace {

// Keeps the family name of a default TPoliceImpression and passes ATaille for both size arguments.
TPoliceImpressionComplete PoliceEntete(TypePica ATaille, TFontStyles AStyle) {
  TPoliceImpressionComplete police(TPoliceImpression().FNom, ATaille, ATaille);
  police.FStyle = AStyle;
  return police;
}

// The header fonts in their persisted order.
template <class Fonction>
void PourChaquePoliceEntete(Fonction AFonction, auto& ARendu) {
  // ARendu's type is deduced, so this list serves a mutable object when reading and a const one
  // when writing. A font added here is therefore both read and written. The strings are the stored
  // keys, so changing one loses touch with settings already saved under it.
  AFonction("PoliceTitre", ARendu.FPoliceTitre);
  AFonction("PoliceNomEleve", ARendu.FPoliceNomEleve);
  AFonction("PoliceEnteteEleve", ARendu.FPoliceEnteteEleve);
  AFonction("PoliceAnneeScolaire", ARendu.FPoliceAnneeScolaire);
  AFonction("PoliceClasse", ARendu.FPoliceClasse);
  AFonction("PoliceEnteteClasse", ARendu.FPoliceEnteteClasse);
  AFonction("PoliceMention", ARendu.FPoliceMention);
}

// A set of enumerations stored as its bytes.
template <class Ensemble>
void LierOctetsEnsemble(const TLiaisonProprietes& ALiaison, std::string_view ACle,
                        Ensemble& AValeur) {
  // The buffer starts with the set's current bytes, because that is what a writing liaison has to
  // store. Its size follows the enumeration: two bytes for the recipients, one for the
  // attachments.
  std::array<uint8_t, Ensemble::kTaille> octets{};
  std::copy(AValeur.Octets().begin(), AValeur.Octets().end(), octets.begin());
  ALiaison.LierSet(ACle, octets.data(), static_cast<int32_t>(octets.size()));
  AValeur = Ensemble::DepuisOctets(octets);
}

}  // namespace

// Sizes are tenths of a point, so 130 is 13 pt and 70 is 7 pt. The names of the pupil and of the
// class stand out in bold at 10 pt against their 8 pt headings.
TRenduEntete::TRenduEntete()
    : FPoliceTitre(PoliceEntete(130, 0)),
      FPoliceNomEleve(PoliceEntete(100, fsBold)),
      FPoliceEnteteEleve(PoliceEntete(80, 0)),
      FPoliceAnneeScolaire(PoliceEntete(80, 0)),
      FPoliceClasse(PoliceEntete(100, fsBold)),
      FPoliceEnteteClasse(PoliceEntete(80, 0)),
      FPoliceMention(PoliceEntete(70, 0)) {}

void TRenduEntete::LireProps(const TProprietes& AProps) {
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  PourChaquePoliceEntete(
      [&](std::string_view ANom, TPoliceImpressionComplete& APolice) {
        liaison.LierEnsemble(ANom, APolice);
      },
      *this);
}

void TRenduEntete::EcrireProps(TProprietes& AProps) const {
  PourChaquePoliceEntete(
      [&](std::string_view ANom, const TPoliceImpressionComplete& APolice) {
        // Each font gets a nested set of its own under its name, which lets the fonts reuse the
        // same inner keys without clashing.
        APolice.EcrireProps(NouvelEnsemble(AProps, ANom));
      },
      *this);
}

// The braces build a list holding one period; parentheses would build a list of that many zeros.
// No walk here names FListePeriodes, so reading stored options keeps the periods already chosen.
TOptionsBulletinReleve::TOptionsBulletinReleve(uint32_t APeriodeNotationCourante)
    : FListePeriodes{APeriodeNotationCourante} {
  // FAvecTitre and FPolice are inherited, so they can only be set in the body, once the base
  // constructor has run.
  FAvecTitre = false;
  FPolice = TPoliceImpression("Arial", 65, 50);
}

TypeEmailDestinataires TOptionsBulletinReleve::DestinatairesAcceptes() {
  return {ED_Responsable, ED_Professeur,    ED_MaitreDeStage,
          ED_EleveMajeur, ED_Etablissement, ED_Aucun};
}

void TOptionsBulletinReleve::Lier(const TLiaisonProprietes& ALiaison) {
  ALiaison.Lier("HauteurCelluleMin", FHauteurCelluleMin);
  ALiaison.Lier("HauteurCelluleMax", FHauteurCelluleMax);
  ALiaison.Lier("HauteurSignature", FHauteurSignature);
  ALiaison.Lier("AlignementSignature", FAlignementSignature);
  ALiaison.LierBooleen("HauteurLigneAppreciations", FHauteurLigneAppreciations);
  ALiaison.LierBooleen("SsServiceSecable", FSsServiceSecable);
  ALiaison.LierBooleen("RemonterPied", FRemonterPied);
  ALiaison.LierBooleen("GriserRegroupement", FGriserRegroupement);
  ALiaison.LierLignes("PiedDePage", FPiedDePage);
  // The group comes before the dotted names that belong to it, so keep the two together when
  // moving lines.
  ALiaison.Groupe("Destinataires");
  LierOctetsEnsemble(ALiaison, "Destinataires.Destinataires", FDestinataires);
  ALiaison.LierBooleen("Destinataires.TriParResponsables", FTriParResponsables);
  ALiaison.LierBooleen("Destinataires.TriParEtabPrecedent", FTriParEtabPrecedent);
  ALiaison.LierBooleen("Destinataires.CopieResponsables", FCopieResponsables);
  ALiaison.LierBooleen("Destinataires.RespMineur", FRespMineur);
  ALiaison.LierEnsemble("PoliceAppreciations", FPoliceAppreciations);
  ALiaison.LierEnsemble("RenduEntete", FRenduEntete);
  ALiaison.Groupe("Periode");
  ALiaison.LierBooleen("Periode.AvecAutresPeriodes", FAvecAutresPeriodes);
  ALiaison.LierBooleen("Periode.UnDocParPeriode", FUnDocParPeriode);
  ALiaison.LierBooleen("AvecEtabOrigineDansNomFichierGenere", FAvecEtabOrigineDansNomFichierGenere);
  ALiaison.LierBooleen("AvecClasseDansNomFichierGenere", FAvecClasseDansNomFichierGenere);
  ALiaison.LierBooleen("AvecAutresClasse", FAvecAutresClasse);
}

void TOptionsBulletinReleve::LireSesProps(const TProprietes& AProps) {
  TOptionsImprimableListe::LireProps(AProps);
  Lier(TLiaisonProprietes::Lecture(AProps));
  // This has to follow both reads, since FPolice comes from the inherited options and
  // FPoliceAppreciations from the walk. The bounds are inclusive: with the defaults, 10 and 120
  // are kept, while 9 or 130 becomes 65 and not the nearest bound.
  for (TPoliceImpression* police : {&FPolice, &FPoliceAppreciations})
    if (police->FTailleSouhaitee > FTaillePoliceMax || police->FTailleSouhaitee < FTaillePoliceMin)
      police->FTailleSouhaitee = 65;
  // Intersection with the accepted set: a stored ED_Responsable with ED_Autre comes back as
  // ED_Responsable alone.
  FDestinataires *= DestinatairesAcceptes();
}

void TOptionsBulletinReleve::EcrireSesProps(TProprietes& AProps) const {
  TOptionsImprimableListe::EcrireProps(AProps);
  // The writing walk reads the fields only.
  const_cast<TOptionsBulletinReleve&>(*this).Lier(TLiaisonProprietes::Ecriture(AProps));
}

// FNumeroPalier, FAucuneEvaluation, FSurAnneeComplete and FInterdireViergeEtPieceJointe are not
// named in this walk, so they are not stored from here and a read leaves them as they were.
void TOptionsBulletin::LierBulletin(const TLiaisonProprietes& ALiaison) {
  LierOctetsEnsemble(ALiaison, "PiecesJointe", FPiecesJointe);
  ALiaison.Groupe("BulletinVierge");
  ALiaison.LierBooleen("BulletinVierge.Eleve", FBulletinViergeEleve);
  ALiaison.LierBooleen("BulletinVierge.Classe", FBulletinViergeClasse);
  ALiaison.Groupe("Corps");
  ALiaison.LierBooleen("Corps.MentionAucunDuplicata", FMentionAucunDuplicata);
  ALiaison.LierBooleen("Corps.LibelleLongMatiere", FLibelleLongMatiere);
  ALiaison.LierBooleen("TracerLignes", FTracerLignes);
}

// Called by LireDansUneCopie in the base class, which is why that class is a friend. An exception
// from either step abandons the copy and leaves the caller's options untouched.
void TOptionsBulletin::LireSesProps(const TProprietes& AProps) {
  TOptionsBulletinReleve::LireSesProps(AProps);
  LierBulletin(TLiaisonProprietes::Lecture(AProps));
}

void TOptionsBulletin::EcrireProps(TProprietes& AProps) const {
  EcrireSesProps(AProps);
  const_cast<TOptionsBulletin&>(*this).LierBulletin(TLiaisonProprietes::Ecriture(AProps));
}

TOptionsReleve::TOptionsReleve(uint32_t APeriodeNotationCourante)
    : TOptionsBulletinReleve(APeriodeNotationCourante) {
  // Transcript rows run from 10 to 15 mm instead of 12 to 20. The fields belong to the base class,
  // whose own defaults are already in place by now.
  FHauteurCelluleMin = 10;
  FHauteurCelluleMax = 15;
}

void TOptionsReleve::LierReleve(const TLiaisonProprietes& ALiaison) {
  // Stored at the top level here, whereas report cards keep their option of the same name under
  // "Corps".
  ALiaison.LierBooleen("LibelleLongMatiere", FLibelleLongMatiere);
  ALiaison.LierBooleen("AppreciationAnnexe", FAppreciationAnnexe);
  ALiaison.LierBooleen("Quadrillage", FQuadrillage);
  ALiaison.LierBooleen("PleinePage", FPleinePage);
  ALiaison.LierBooleen("AvecLigneBareme", FAvecLigneBareme);
}

void TOptionsReleve::LireSesProps(const TProprietes& AProps) {
  TOptionsBulletinReleve::LireSesProps(AProps);
  LierReleve(TLiaisonProprietes::Lecture(AProps));
}

void TOptionsReleve::EcrireProps(TProprietes& AProps) const {
  EcrireSesProps(AProps);
  const_cast<TOptionsReleve&>(*this).LierReleve(TLiaisonProprietes::Ecriture(AProps));
}

}  // namespace calvane
