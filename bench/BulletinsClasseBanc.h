// The first-term report cards of one class of the averages' school (bench/EcoleMoyennesBanc.h)
// as the web edition prints them: the school's card settings, then a report whose pages are
// laid out, one PDF a document to be made after.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "bench/EcoleMoyennesBanc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "web/impression/ImprimableBulletin.h"
#include "web/impression/RapportMrv.h"
#include "web/impression/SourceImprimableEleveClasse.h"

namespace calvane::banc {

// The first class's cards of the first term with every average and option shown.
inline void PreparerBulletins(TEcoleBanc& AEcole) {
  SetImpressionSansImprimante(true);
  EnregistrerRequetesVisuCalculMoyenne();
  TBaseXiMrv& base = *AEcole.FBase;
  const TClasseBanc& classe = AEcole.Classes.front();
  auto& relations = AEcole.Table<TXiRelationPeriodeNotationClasse>();
  const uint32_t relation = AEcole.ReglagesClasse(classe.Classe, AEcole.T(0), ComposerNote(1, 0));
  TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
  ligne.NumeroBulletin = AEcole.FBulletinStandard;
  relations.Modifier(relation, ligne);
  for (uint32_t service : classe.Services) AEcole.Reglages(service, AEcole.T(0), true);
  TypeBulletin modele = AEcole.Table<TXiBulletin>().Donnees(AEcole.FBulletinStandard);
  modele.OrientationPortrait = true;
  modele.AfficherMoyenneEleve = modele.AfficherMoyenneClasse = true;
  modele.AfficherMoyenneGenerale = true;
  AEcole.Table<TXiBulletin>().Modifier(AEcole.FBulletinStandard, modele);
  auto& impression = ParametresDeBase<TParametresImpression>(base);
  impression.SetOptionsImpressionServiceBulletin(0, kToutesOptionsBulletin);
  impression.SetOptionsImpressionServiceBulletin(1, kToutesOptionsBulletin);
  impression.SetImprimerMoyenneGenerale(true);
}

// The class's cards laid out in ARapport for ACible, one document a pupil; AFils: the threads
// that derive the cards' protection keys meanwhile (without, the target's default, as the server
// has it). The caller then makes each document's PDF, then frees the target's PDF and the
// report's pages.
inline void MettreEnPageBulletins(TRapportMrv& ARapport, TCibleRapportGenerationPDF& ACible,
                                  TBaseXiMrv& ABase, const TClasseBanc& AClasse, uint32_t APeriode,
                                  std::optional<uint32_t> AFils) {
  TOptionsRapport& options = ARapport.Options();
  options.FAvecDate = options.FAvecPied = options.FAvecBase = options.FAvecPage = false;
  options.FIgnorerQSMessages = true;
  options.FOrientation = TPrinterOrientation::poPortrait;
  ACible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  if (AFils) ACible.SetFilsProtection(*AFils);
  ACible.InitPDF(false);
  ARapport.SetCibleRapport(&ACible, TypeCibleRapport::impCiblePDF);
  // The report frees its printables.
  new TImprimableBulletinTRV(ARapport, ABase, false, TypeHttpRessource::HttpRessource_Responsable,
                             0, GL_Eleve);
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  for (uint32_t eleve : AClasse.Eleves) {
    TypeInfosImpression infos;
    infos.Init(ABase, eleve, AClasse.Classe, NotationParDefaut, APeriode, 0, 0);
    source->FListeInfosEleveClasse.Append(infos);
  }
  ARapport.AjouterSourceImprimable(std::move(source));
  ARapport.GenererPages();
}

}  // namespace calvane::banc
