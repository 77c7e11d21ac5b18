#include "tools/serveurdonnees/LivretLyceeDemoEssai.h"

#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/ClasseDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

namespace {

// A teaching of the booklet: its subject, its kind and its items in display order.
struct TEnseignementLyceeDemo {
  const char* Matiere;
  TypeGenreEnseignement Genre;
  std::vector<const char*> Items;
};

}  // namespace

void AjouterLivretLyceeDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t quatriemeA = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  const std::vector<TEnseignementLyceeDemo> enseignements{
      {"Français", EnsCommun, {}}, {"MATHEMATIQUES", EnsSpecifique, {"Démontrer"}}};
  for (const TEnseignementLyceeDemo& enseignement : enseignements)
    if (matieres.NumeroMetaMatiere(matieres.MatiereDeLibelle(enseignement.Matiere)) == 0) return;
  if (quatriemeA == 0) return;
  const uint32_t lambert =
      CreerProfesseurDemo(ABase, "sophie.lambert", "Demo14", "LAMBERT", "Sophie");
  if (lambert == 0) return;

  TypeNiveau premiere = TableDeBase<TXiNiveau>(ABase).NouvelArticle();
  premiere.Libelle = "1ERE";
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "1S";
  const uint32_t premiereS = CreerClasseDemo(ABase, premiere, classe, quatriemeA);
  TableDeBase<TXiRelationClassePP>(ABase).Creer(TypeRelationClassePP{0, premiereS, lambert});

  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  TypeFiliere serieS = filieres.NouvelArticle();
  serieS.OrigineCreation = OCF_Pre_Lycee_1ereS;
  serieS.Genre = Lycee;
  serieS.LibelleCourt = "1ère S";
  serieS.LibelleLong = "Première scientifique";
  serieS.Visible = true;
  const uint32_t filiere = filieres.Creer(serieS);
  const uint32_t ines = CreerEleveDemo(ABase, "ines.garnier", "Demo13", "GARNIER", "Inès");
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TypeEleve eleve = eleves.Donnees(ines);
  eleve.NumeroFiliere = filiere;
  eleves.Modifier(ines, eleve);
  InscrireEleveDemo(ABase, ines, premiereS);

  auto& services = TableDeBase<TXiService>(ABase);
  int32_t rangEnseignement = 0;
  for (const TEnseignementLyceeDemo& enseignement : enseignements) {
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matieres.MatiereDeLibelle(enseignement.Matiere);
    service.NumeroProfesseur = lambert;
    service.NumeroClasse = premiereS;
    const uint32_t numeroService = services.Creer(service);
    service = services.Donnees(numeroService);
    service.IdentServicePere = service.Ident;
    services.Modifier(numeroService, service);
    const uint32_t meta = matieres.NumeroMetaMatiere(service.NumeroMatiere);
    const uint32_t numeroEnseignement = TableDeBase<TXiEnseignementLivretScolaire>(ABase).Creer(
        TypeEnseignementLivretScolaire{0, filiere, meta, enseignement.Genre, ++rangEnseignement});
    int32_t rangItem = 0;
    for (const char* libelle : enseignement.Items)
      TableDeBase<TXiItemLivretScolaire>(ABase).Creer(
          TypeItemLivretScolaire{0, numeroEnseignement, ++rangItem, libelle});
    TableDeBase<TXiCorrespondanceLivretScolaire>(ABase).Creer(
        TypeCorrespondanceLivretScolaire{0, meta, enseignement.Genre, numeroService, ines});
  }
}

}  // namespace calvane
