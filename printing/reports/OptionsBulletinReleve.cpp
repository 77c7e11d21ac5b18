/*
 * Reads and writes the print options of report cards and mark statements as named properties.
 * Reading binds each name to its field through TLiaisonProprietes, while writing adds the fields
 * one by one, so a name has to be the same on both sides. TOptionsBulletinReleve handles the
 * shared options, and the two derived classes call it first and then treat their own. A dotted
 * name such as "Periode.UnDocParPeriode" belongs to a group, which the writing side creates with
 * NouvelEnsemble before it adds the members.
 */
#include "printing/reports/OptionsBulletinReleve.h"

#include "printing/engine/LiaisonProprietes.h"

namespace calvane {

namespace {

// The font name is taken from a default TPoliceImpression, so the header fonts follow that
// default. The same size is passed for both size arguments.
TPoliceImpressionComplete PoliceEntete(TypePica ATaille, TFontStyles AStyle) {
  TPoliceImpressionComplete police(TPoliceImpression().FNom, ATaille, ATaille);
  police.FStyle = AStyle;
  return police;
}

// The header fonts in their persisted order.
template <class Fonction>
void PourChaquePoliceEntete(Fonction AFonction, auto& ARendu) {
  // ARendu is deduced as const or not, which lets this one list serve both reading and writing. A
  // font added here is handled in both directions, and renaming an entry makes fonts stored under
  // the old name unreachable.
  AFonction("PoliceTitre", ARendu.FPoliceTitre);
  AFonction("PoliceNomEleve", ARendu.FPoliceNomEleve);
  AFonction("PoliceEnteteEleve", ARendu.FPoliceEnteteEleve);
  AFonction("PoliceAnneeScolaire", ARendu.FPoliceAnneeScolaire);
  AFonction("PoliceClasse", ARendu.FPoliceClasse);
  AFonction("PoliceEnteteClasse", ARendu.FPoliceEnteteClasse);
  AFonction("PoliceMention", ARendu.FPoliceMention);
}

// The binding works on raw bytes, so the set is copied out, bound and rebuilt. Copying the current
// value first means that bytes the binding leaves alone keep their value, where an empty array
// would clear them.
void LierDestinataires(const TLiaisonProprietes& ALiaison, TypeEmailDestinataires& AValeur) {
  std::array<uint8_t, TypeEmailDestinataires::kTaille> octets{};
  std::copy(AValeur.Octets().begin(), AValeur.Octets().end(), octets.begin());
  ALiaison.LierSet("Destinataires.Destinataires", octets.data(),
                   static_cast<int32_t>(octets.size()));
  AValeur = TypeEmailDestinataires::DepuisOctets(octets);
}

// Same round trip through bytes as for the recipients. The name has to match the one
// TOptionsBulletin::EcrireProps writes.
void LierPiecesJointes(const TLiaisonProprietes& ALiaison, TypePiecesJointesBulletin& AValeur) {
  std::array<uint8_t, TypePiecesJointesBulletin::kTaille> octets{};
  std::copy(AValeur.Octets().begin(), AValeur.Octets().end(), octets.begin());
  ALiaison.LierSet("PiecesJointe", octets.data(), static_cast<int32_t>(octets.size()));
  AValeur = TypePiecesJointesBulletin::DepuisOctets(octets);
}

}  // namespace

// These defaults hold until LireProps reads other fonts.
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

// Each font is stored in a group of its own, named by the shared list. The lambda takes a const
// font because this method is const.
void TRenduEntete::EcrireProps(TProprietes& AProps) const {
  PourChaquePoliceEntete(
      [&](std::string_view ANom, const TPoliceImpressionComplete& APolice) {
        APolice.EcrireProps(NouvelEnsemble(AProps, ANom));
      },
      *this);
}

// The period list starts from the current grading period. Neither LireSesProps nor EcrireSesProps
// names it here.
TOptionsBulletinReleve::TOptionsBulletinReleve(uint32_t APeriodeNotationCourante)
    : FListePeriodes{APeriodeNotationCourante} {
  FAvecTitre = false;
  FPolice = TPoliceImpression("Arial", 65, 50);
}

// Serves as the filter on what LireSesProps has read. A new kind of recipient has to be added here
// too, or it is lost at each reading.
TypeEmailDestinataires TOptionsBulletinReleve::DestinatairesAcceptes() {
  return {ED_Responsable, ED_Professeur,    ED_MaitreDeStage,
          ED_EleveMajeur, ED_Etablissement, ED_Aucun};
}

// Reads the inherited options first, then the shared ones, and corrects the values last. The
// corrections have to stay at the end, since a later binding could bring back a size or a
// recipient they had ruled out.
void TOptionsBulletinReleve::LireSesProps(const TProprietes& AProps) {
  TOptionsImprimableListe::LireProps(AProps);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  liaison.Lier("HauteurCelluleMin", FHauteurCelluleMin);
  liaison.Lier("HauteurCelluleMax", FHauteurCelluleMax);
  liaison.Lier("HauteurSignature", FHauteurSignature);
  liaison.Lier("AlignementSignature", FAlignementSignature);
  // Bound as a boolean in spite of its name, unlike the heights above.
  liaison.LierBooleen("HauteurLigneAppreciations", FHauteurLigneAppreciations);
  liaison.LierBooleen("SsServiceSecable", FSsServiceSecable);
  liaison.LierBooleen("RemonterPied", FRemonterPied);
  liaison.LierBooleen("GriserRegroupement", FGriserRegroupement);
  // The footer is a list of lines in memory but a single joined text in the properties.
  liaison.LierLignes("PiedDePage", FPiedDePage);
  LierDestinataires(liaison, FDestinataires);
  liaison.LierBooleen("Destinataires.TriParResponsables", FTriParResponsables);
  liaison.LierBooleen("Destinataires.TriParEtabPrecedent", FTriParEtabPrecedent);
  liaison.LierBooleen("Destinataires.CopieResponsables", FCopieResponsables);
  liaison.LierBooleen("Destinataires.RespMineur", FRespMineur);
  liaison.LierEnsemble("PoliceAppreciations", FPoliceAppreciations);
  liaison.LierEnsemble("RenduEntete", FRenduEntete);
  liaison.LierBooleen("Periode.AvecAutresPeriodes", FAvecAutresPeriodes);
  liaison.LierBooleen("Periode.UnDocParPeriode", FUnDocParPeriode);
  liaison.LierBooleen("AvecEtabOrigineDansNomFichierGenere", FAvecEtabOrigineDansNomFichierGenere);
  liaison.LierBooleen("AvecClasseDansNomFichierGenere", FAvecClasseDansNomFichierGenere);
  liaison.LierBooleen("AvecAutresClasse", FAvecAutresClasse);
  // A size outside the limits is reset to 65 and not brought to the nearest limit, so one just
  // above the maximum also becomes 65. The limits themselves are accepted.
  for (TPoliceImpression* police : {&FPolice, &FPoliceAppreciations})
    if (police->FTailleSouhaitee > FTaillePoliceMax || police->FTailleSouhaitee < FTaillePoliceMin)
      police->FTailleSouhaitee = 65;
  // Stored bytes can hold recipients that do not apply to these documents, and this keeps only the
  // accepted ones.
  FDestinataires *= DestinatairesAcceptes();
}

// Counterpart of LireSesProps: an option added to one has to be added to the other under the same
// name. The derived classes call it from their EcrireProps.
void TOptionsBulletinReleve::EcrireSesProps(TProprietes& AProps) const {
  TOptionsImprimableListe::EcrireProps(AProps);
  AProps.Ajouter("HauteurCelluleMin", FHauteurCelluleMin);
  AProps.Ajouter("HauteurCelluleMax", FHauteurCelluleMax);
  AProps.Ajouter("HauteurSignature", FHauteurSignature);
  AProps.Ajouter("AlignementSignature", FAlignementSignature);
  AProps.Ajouter("HauteurLigneAppreciations", FHauteurLigneAppreciations);
  AProps.Ajouter("SsServiceSecable", FSsServiceSecable);
  AProps.Ajouter("RemonterPied", FRemonterPied);
  AProps.Ajouter("GriserRegroupement", FGriserRegroupement);
  AProps.Ajouter("PiedDePage", JoindreLignesTexte(FPiedDePage));
  // The group has to exist before its dotted members are added. The same goes for "Periode" below.
  NouvelEnsemble(AProps, "Destinataires");
  AProps.AjouterSet("Destinataires.Destinataires", FDestinataires.Octets().data(),
                    static_cast<int32_t>(TypeEmailDestinataires::kTaille));
  AProps.Ajouter("Destinataires.TriParResponsables", FTriParResponsables);
  AProps.Ajouter("Destinataires.TriParEtabPrecedent", FTriParEtabPrecedent);
  AProps.Ajouter("Destinataires.CopieResponsables", FCopieResponsables);
  AProps.Ajouter("Destinataires.RespMineur", FRespMineur);
  FPoliceAppreciations.EcrireProps(NouvelEnsemble(AProps, "PoliceAppreciations"));
  FRenduEntete.EcrireProps(NouvelEnsemble(AProps, "RenduEntete"));
  NouvelEnsemble(AProps, "Periode");
  AProps.Ajouter("Periode.AvecAutresPeriodes", FAvecAutresPeriodes);
  AProps.Ajouter("Periode.UnDocParPeriode", FUnDocParPeriode);
  AProps.Ajouter("AvecEtabOrigineDansNomFichierGenere", FAvecEtabOrigineDansNomFichierGenere);
  AProps.Ajouter("AvecClasseDansNomFichierGenere", FAvecClasseDansNomFichierGenere);
  AProps.Ajouter("AvecAutresClasse", FAvecAutresClasse);
}

// The shared part goes first and includes its own corrections, which do not cover the fields bound
// here.
void TOptionsBulletin::LireSesProps(const TProprietes& AProps) {
  TOptionsBulletinReleve::LireSesProps(AProps);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  LierPiecesJointes(liaison, FPiecesJointe);
  liaison.LierBooleen("BulletinVierge.Eleve", FBulletinViergeEleve);
  liaison.LierBooleen("BulletinVierge.Classe", FBulletinViergeClasse);
  liaison.LierBooleen("Corps.MentionAucunDuplicata", FMentionAucunDuplicata);
  // Report cards keep this option in the "Corps" group, whereas TOptionsReleve keeps its own at
  // the top level, so the two are not read from the same name.
  liaison.LierBooleen("Corps.LibelleLongMatiere", FLibelleLongMatiere);
  liaison.LierBooleen("TracerLignes", FTracerLignes);
}

// Writing is completed in EcrireProps but reading in LireSesProps, so the shared part is stored
// only through the explicit call to EcrireSesProps.
void TOptionsBulletin::EcrireProps(TProprietes& AProps) const {
  EcrireSesProps(AProps);
  AProps.AjouterSet("PiecesJointe", FPiecesJointe.Octets().data(),
                    static_cast<int32_t>(TypePiecesJointesBulletin::kTaille));
  NouvelEnsemble(AProps, "BulletinVierge");
  AProps.Ajouter("BulletinVierge.Eleve", FBulletinViergeEleve);
  AProps.Ajouter("BulletinVierge.Classe", FBulletinViergeClasse);
  NouvelEnsemble(AProps, "Corps");
  AProps.Ajouter("Corps.MentionAucunDuplicata", FMentionAucunDuplicata);
  AProps.Ajouter("Corps.LibelleLongMatiere", FLibelleLongMatiere);
  AProps.Ajouter("TracerLignes", FTracerLignes);
}

TOptionsReleve::TOptionsReleve(uint32_t APeriodeNotationCourante)
    : TOptionsBulletinReleve(APeriodeNotationCourante) {
  // These heights are fields of the base class, so they can only be set once its constructor has
  // run. They replace its defaults for mark statements.
  FHauteurCelluleMin = 10;
  FHauteurCelluleMax = 15;
}

void TOptionsReleve::LireSesProps(const TProprietes& AProps) {
  TOptionsBulletinReleve::LireSesProps(AProps);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  liaison.LierBooleen("LibelleLongMatiere", FLibelleLongMatiere);
  liaison.LierBooleen("AppreciationAnnexe", FAppreciationAnnexe);
  liaison.LierBooleen("Quadrillage", FQuadrillage);
  liaison.LierBooleen("PleinePage", FPleinePage);
  liaison.LierBooleen("AvecLigneBareme", FAvecLigneBareme);
}

// The names carry no group prefix, so no NouvelEnsemble is needed for them.
void TOptionsReleve::EcrireProps(TProprietes& AProps) const {
  EcrireSesProps(AProps);
  AProps.Ajouter("LibelleLongMatiere", FLibelleLongMatiere);
  AProps.Ajouter("AppreciationAnnexe", FAppreciationAnnexe);
  AProps.Ajouter("Quadrillage", FQuadrillage);
  AProps.Ajouter("PleinePage", FPleinePage);
  AProps.Ajouter("AvecLigneBareme", FAvecLigneBareme);
}

}  // namespace calvane
