// The footer zones only a pupil's card has: certificates and internships.

#include <algorithm>
#include <string>
#include <vector>

#include "printing/engine/ImpressionBloc.h"
#include "printing/engine/ImpressionDessin.h"
#include "printing/reports/OptionsBulletinReleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/ImprimableBulletin.h"

namespace calvane {

namespace {

constexpr int32_t KAlignementGauche = 0;
constexpr int32_t KAlignementCentre = 2;
// Certificate texts shrink down to this font height.
constexpr int32_t KTailleMinCertificat = 4;

}  // namespace

std::vector<TImprimableBulletin::TypeLigneCertificat> TImprimableBulletin::LignesCertificats()
    const {
  std::vector<TypeLigneCertificat> lignes;
  TListeBulletin* liste = GetListeBulletin();
  if (liste == nullptr || liste->FBulletinVierge) return lignes;
  const TypeInfosAffichageBulletin& affichage = liste->Affichage();
  const uint32_t eleve = liste->FInfosSource.FNumeroEleve;
  if (affichage.InfoB2I.Affiche) {
    auto& paliers = TableDeBase<TXiPalier>(BaseMrv());
    auto& validations = TableDeBase<TXiRelationElevePilierDeCompetence>(BaseMrv());
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(BaseMrv());
    const uint32_t pilier = TableDeBase<TXiPilierDeCompetence>(BaseMrv()).PilierINFCOM();
    for (const uint32_t palier : paliers.ListerPaliersParOrdre()) {
      const std::vector<uint32_t> relations =
          pilier == 0 ? std::vector<uint32_t>{}
                      : validations.ListerRelationsDeLEleveDuPilierAuPalier(eleve, pilier, palier);
      if (relations.empty()) continue;
      const uint32_t niveau = validations.Donnees(relations.front()).NumeroNiveauDAcquisition;
      lignes.push_back(
          {affichage.InfoB2I.IntituleBulletin + " " + paliers.GetLibelle(palier) + " : ",
           niveaux.ArticleExiste(niveau) ? niveaux.Donnees(niveau).Libelle : ""});
    }
  }
  const auto* visu = BaseMrv().Requetes<TRequetesVisuEleve>();
  if (affichage.InfoSecurite.Affiche)
    lignes.push_back({affichage.InfoSecurite.IntituleBulletin + " : ",
                      visu ? visu->AttestationsASSR(eleve) : ""});
  if (affichage.InfoAFPS.Affiche)
    lignes.push_back(
        {affichage.InfoAFPS.IntituleBulletin + " : ", visu ? visu->AttestationPSC1(eleve) : ""});
  return lignes;
}

void TImprimableBulletin::ImprimerCertificats(TBlocImpression& ABloc, bool ATest) {
  const TOptionsBulletin& options = GetOptionsBulletin();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t taille = HauteurLignePied();
  for (const TypeLigneCertificat& certificat : LignesCertificats()) {
    const TRect ligne =
        RectReduitDesMarges({ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                             ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + taille},
                            true, false);
    canvas.Font.Style = fsBold;
    const int32_t debut = std::min(ligne.Right, ligne.Left + canvas.TextWidth(certificat.Libelle) +
                                                    options.FMargesTexte.GaucheEnPixels() +
                                                    options.FMargesTexte.DroiteEnPixels());
    if (!ATest)
      TDessinImp::EcrireTexteAjuste(canvas, ligne, certificat.Libelle, KTailleMinCertificat,
                                    KAlignementGauche, KAlignementCentre, true, ".");
    canvas.Font.Style = 0;
    if (!ATest)
      TDessinImp::EcrireTexteAjuste(canvas, {debut, ligne.Top, ligne.Right, ligne.Bottom},
                                    certificat.Valeur, KTailleMinCertificat, KAlignementGauche,
                                    KAlignementCentre, true, ".");
    ABloc.FPosLigneRef += taille + static_cast<int32_t>(static_cast<Extended>(taille) *
                                                        options.FGonflageMargeTexteVertical);
  }
}

void TImprimableBulletin::ImprimerStages(TBlocImpression& ABloc, bool ATest) {
  TListeBulletin& liste = *GetListeBulletin();
  if (liste.FBulletinVierge) return;
  const TypeInfosAffichageBulletin& affichage = liste.Affichage();
  TBaseXiMrv& base = BaseMrv();
  auto& stages = TableDeBase<TXiStage>(base);
  auto& periodes = TableDeBase<TXiRelationStagePeriodeNotation>(base);
  auto& sujets = TableDeBase<TXiSujetDeStage>(base);
  auto& professeurs = TableDeBase<TXiRelationStageProfesseur>(base);
  auto& maitres = TableDeBase<TXiRelationStageMaitreDeStage>(base);
  const auto* visuStages = base.Requetes<TRequetesVisuStage>();
  const auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  const auto* visuMaitres = base.Requetes<TRequetesVisuMaitreDeStage>();
  for (const uint32_t stage : stages.StagesDEleve(liste.FInfosSource.FNumeroEleve)) {
    if (!periodes.EstStageDePeriodeNotation(stage, liste.FInfosSource.FNumeroPeriode)) continue;
    std::string texte;
    if (affichage.AffichageSujetStage) {
      const uint32_t sujet = stages.NumeroSujetDeStage(stage);
      if (sujets.ArticleExiste(sujet)) texte = sujets.Donnees(sujet).Libelle;
    }
    if (affichage.AffichageEntreprise && visuStages != nullptr) {
      const std::string entreprise = visuStages->RaisonSocialeEntreprise(stage);
      if (!entreprise.empty()) texte += (texte.empty() ? "" : " chez ") + entreprise;
    }
    const std::vector<uint32_t> referents = affichage.AffichageAppreciationProf
                                                ? professeurs.ProfesseursDeStage(stage)
                                                : std::vector<uint32_t>{};
    const std::vector<uint32_t> tuteurs = affichage.AffichageAppreciationMDS
                                              ? maitres.MaitresDeStageParOrdreHierarchique(stage)
                                              : std::vector<uint32_t>{};
    if (!texte.empty() || !referents.empty() || !tuteurs.empty())
      EcrireZoneTexte(ABloc, ATest, texte.empty() ? "Stage" : "Stage " + texte, true, " ", false,
                      "");
    const auto responsable = [&](const std::string& ANom, const char* AQualite,
                                 const std::string& AAppreciation) {
      EcrireZoneTexte(ABloc, ATest, ANom + " " + AQualite, AAppreciation.empty(), " ", false,
                      AAppreciation);
    };
    for (const uint32_t professeur : referents)
      responsable(visuProfesseurs ? visuProfesseurs->Nom(professeur, MNP_Civ_Nom_Prenom) : "",
                  "(Professeur référent)",
                  visuStages ? visuStages->AppreciationProfesseur(stage, professeur, true) : "");
    for (const uint32_t maitre : tuteurs)
      responsable(visuMaitres ? visuMaitres->Nom(maitre, MNP_Civ_Nom_Prenom) : "",
                  "(Maître de stage)",
                  visuStages ? visuStages->AppreciationMaitreDeStage(stage, maitre, true) : "");
  }
}

}  // namespace calvane
