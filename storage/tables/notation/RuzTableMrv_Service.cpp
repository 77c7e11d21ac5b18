#include "storage/tables/notation/RuzTableMrv_Service.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

namespace {

void LireDebutService(const TRuzXiMrv& ATable, const TypeRuzServiceDebut& ARuz,
                      TypeService& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreService = ARuz.EstService ? GS_Matiere : GS_SousMatiere;
  AArticle.AfficherSurMatiere = ARuz.AfficherSurMatiere;
  AArticle.AfficherSousMatiere = ARuz.AfficherSousMatiere;
  AArticle.AfficherMoyenneSousMatiere = ARuz.AfficherMoyenneSousMatiere;
  AArticle.AfficherProfResponsable = ARuz.AfficherProfResponsable;
  AArticle.AfficherProfSousMatiere = ARuz.AfficherProfSousMatiere;
  AArticle.AfficherToutProfSurLigneResponsable = ARuz.AfficherToutProfSurLigneResponsable;
  AArticle.AfficherMatiereProfSurMemeLigne = ARuz.AfficherMatiereProfSurMemeLigne;
  AArticle.AfficherMatiereSousService = ARuz.AfficherMatiereSousService;
  AArticle.AvecMoyenneMatiere = ARuz.AvecMoyenneMatiere;
  AArticle.AfficherMoyenneRegroupement = ARuz.AfficherMoyenneRegroupement;
  AArticle.AppreciationParSousService = ARuz.AppreciationParSousService;
  AArticle.Facultatif = ARuz.Facultatif;
  AArticle.Visible = true;
  AArticle.EstPersonnalise = ARuz.EstPersonnalise;
  // Parent and attachment keep their idents.
  AArticle.IdentServicePere = ARuz.IdentServicePere;
  AArticle.IdentServiceRattachement = ARuz.IdentServiceRattachement;
  AArticle.NumeroSurMatiere = ATable.IdentVersNumero(base.TableDeClasse<TXiSurMatiere>(),
                                                     ARuz.IdentSurMatiere, false, AErreur);
  AArticle.NumeroMatiere = ATable.IdentVersNumero(
      (ARuz.EstService ? base.TableDeClasse<TXiMatiere>() : base.TableDeClasse<TXiSousMatiere>()),
      ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroProfesseur = ATable.IdentVersNumero(base.TableDeClasse<TXiProfesseur>(),
                                                     ARuz.IdentProfesseur, true, AErreur);
  // A class service needs its class, a group service its group.
  AArticle.NumeroClasse = ATable.IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse,
                                                 ARuz.IdentGroupe == 0, AErreur);
  AArticle.NumeroGroupe = ATable.IdentVersNumero(base.TableDeClasse<TXiGroupe>(), ARuz.IdentGroupe,
                                                 ARuz.IdentClasse == 0, AErreur);
  AArticle.OrdreRegroupement = ARuz.OrdreRegroupement;
  AArticle.OrdreDansRegroupement = ARuz.OrdreDansRegroupement;
  AArticle.OrdreDansReleve = ARuz.OrdreDansReleve;
}

}  // namespace

void TRuzService::RuzVersArticle(const TypeRuzService& ARuz, TypeService& AArticle, uint8_t,
                                 TRef<IErreur>& AErreur) {
  LireDebutService(*this, ARuz, AArticle, AErreur);
  AArticle.VolumeHoraire = ARuz.VolumeHoraire;
  AArticle.EstEnCoEnseignement = ARuz.EstEnCoEnseignement;
  AArticle.EstIssuDeCoEnseignement = ARuz.EstIssuDeCoEnseignement;
  AArticle.VisibleDansReleve = ARuz.VisibleDansReleve;
}

void TRuzService::ArticleVersRuz(const TypeService& AArticle, TypeRuzService& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const bool deMatiere = AArticle.GenreService == GS_Matiere;
  ARuz.Ident = AArticle.Ident;
  ARuz.EstService = deMatiere;
  ARuz.AfficherSurMatiere = AArticle.AfficherSurMatiere;
  ARuz.AfficherSousMatiere = AArticle.AfficherSousMatiere;
  ARuz.AfficherMoyenneSousMatiere = AArticle.AfficherMoyenneSousMatiere;
  ARuz.AfficherProfResponsable = AArticle.AfficherProfResponsable;
  ARuz.AfficherProfSousMatiere = AArticle.AfficherProfSousMatiere;
  ARuz.AfficherToutProfSurLigneResponsable = AArticle.AfficherToutProfSurLigneResponsable;
  ARuz.AfficherMatiereProfSurMemeLigne = AArticle.AfficherMatiereProfSurMemeLigne;
  ARuz.AfficherMatiereSousService = AArticle.AfficherMatiereSousService;
  ARuz.AvecMoyenneMatiere = AArticle.AvecMoyenneMatiere;
  ARuz.AfficherMoyenneRegroupement = AArticle.AfficherMoyenneRegroupement;
  ARuz.AppreciationParSousService = AArticle.AppreciationParSousService;
  ARuz.Facultatif = AArticle.Facultatif;
  ARuz.EstPersonnalise = AArticle.EstPersonnalise;
  ARuz.IdentServicePere = AArticle.IdentServicePere;
  ARuz.IdentServiceRattachement = AArticle.IdentServiceRattachement;
  ARuz.IdentSurMatiere = NumeroVersIdent(base.TableDeClasse<TXiSurMatiere>(),
                                         AArticle.NumeroSurMatiere, false, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(
      (deMatiere ? base.TableDeClasse<TXiMatiere>() : base.TableDeClasse<TXiSousMatiere>()),
      AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentClasse = NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse,
                                     AArticle.NumeroGroupe == 0, AErreur);
  ARuz.IdentGroupe = NumeroVersIdent(base.TableDeClasse<TXiGroupe>(), AArticle.NumeroGroupe,
                                     AArticle.NumeroClasse == 0, AErreur);
  ARuz.IdentRelationMatiereMEFGEP = 0;
  ARuz.OrdreRegroupement = AArticle.OrdreRegroupement;
  ARuz.OrdreDansRegroupement = AArticle.OrdreDansRegroupement;
  ARuz.OrdreDansReleve = AArticle.OrdreDansReleve;
  ARuz.VolumeHoraire = AArticle.VolumeHoraire;
  ARuz.EstEnCoEnseignement = AArticle.EstEnCoEnseignement;
  ARuz.EstIssuDeCoEnseignement = AArticle.EstIssuDeCoEnseignement;
  ARuz.VisibleDansReleve = AArticle.VisibleDansReleve;
}

void TRuzServiceMrvAvant23_0_0::RuzVersArticle(const TypeRuzServiceMrvAvant23_0_0& ARuz,
                                               TypeService& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  LireDebutService(*this, ARuz, AArticle, AErreur);
  AArticle.EstEnCoEnseignement = ARuz.EstEnCoEnseignement;
  AArticle.EstIssuDeCoEnseignement = ARuz.EstIssuDeCoEnseignement;
  AArticle.VisibleDansReleve = ARuz.VisibleDansReleve;
  TDictionnaireConvertisseurs* convertisseurs = RuzBaseMrv().Convertisseurs();
  if (!convertisseurs) return;
  if (auto* convertisseur = dynamic_cast<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23*>(
          convertisseurs->Get(kNomConvertisseurService)))
    convertisseur->AjouterPlaces(ARuz.Ident, ARuz.VolumeHoraire);
}

void TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* services =
      dynamic_cast<TXiService*>(FBase.BaseXi().GetTableFromType(TXiService::ClasseStatique()));
  const TParametresGrille* grille = nullptr;
  for (const auto& parametres : FBase.BaseXi().Parametres())
    if (auto* trouve = dynamic_cast<const TParametresGrille*>(parametres.get())) grille = trouve;
  if (!services || !grille) return;
  for (const auto& [ident, places] : FPlacesParService) {
    const uint32_t numero = services->NumeroDIdent(ident);
    if (numero == 0) continue;
    TypeService service = services->Donnees(numero);
    service.VolumeHoraire = grille->DureeDePlaces(static_cast<int32_t>(places));
    services->Modifier(numero, service);
  }
}

TRuzXi* InstancierTableStockee(const TXiService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzService, TXiService>(APremiereVersion, ANom);
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzServiceMrvAvant23_0_0, TXiService>(APremiereVersion, ANom);
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs)
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurService,
        CreerPossede<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23>(ARuzBase));
  return table;
}

}  // namespace calvane
