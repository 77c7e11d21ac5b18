// The creation of classes: a class row with its own constraints row, then what every class
// holds from its start (a level, the model class's availability, the standard subject
// constraints, the history of the archived class of its name, its grading periods, its
// competence pillars, a link to every staff member).

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"

namespace calvane {

namespace {

// The live rows of a table, ascending.
template <class T>
std::vector<uint32_t> LignesCroissantes(TBaseXi& ABase) {
  std::vector<uint32_t> lignes;
  if (auto* table = TableDeBaseSiPresente<T>(ABase))
    for (const uint32_t ligne : table->ListeNumeros())
      if (table->ArticleExiste(ligne)) lignes.push_back(ligne);
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

}  // namespace

void TServiceClasse::RattacherHistoriqueArchive(uint32_t AClasse, const std::string& ANom) {
  auto* archives = TableDeBaseSiPresente<TXiClasseHistorique>(Base());
  const uint32_t archivee = archives ? archives->ChercherParNom(ANom, true) : 0;
  if (archivee == 0) return;
  if (auto* historiques = TableDeBaseSiPresente<TXiHistorique>(Base())) {
    const std::vector<uint32_t> lignes =
        historiques->HistoriquesDeClasse(CH_ClasseHistorique, archivee);
    if (!lignes.empty()) {
      const TRef<IServiceHistorique> service = ServiceDe<IServiceHistorique>(*this);
      for (const uint32_t ligne : lignes) service->ModifierNumeroClasse(ligne, CH_Classe, AClasse);
    }
  }
  ServiceDe<IServiceClasseHistorique>(*this)->Supprimer(archivee);
}

uint32_t TServiceClasse::CreerClasse(TypeClasse& AClasse, bool ACreationModele) {
  TXiClasse& classes = TableDeBase<TXiClasse>(Base());
  uint32_t numero = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    if (AClasse.DatePublierBrevet == 0)
      AClasse.DatePublierBrevet = classes.DateDebutDernierePeriode(AClasse);
    numero = classes.Creer(AClasse);
    if (!ACreationModele) {
      InitialiserNiveau(numero, false);
      // The new class takes the model class's availability; a model without any has nothing
      // to give.
      const uint32_t modele = classes.ClasseBidon();
      auto* disponibilites = TableDeBaseSiPresente<TXiDisponibilite>(Base());
      if (modele != 0 && disponibilites &&
          !disponibilites->DisponibilitesDArticle(GA_Classe, modele).empty())
        ServiceDe<IServiceDisponibilite>(*this)->CopierArticle(GA_Classe, modele, numero,
                                                               OOT_ContinuerSiErreur);
      auto* contraintes = TableDeBaseSiPresente<TXiContrainteMatiereClasse>(Base());
      if (contraintes && !contraintes->ContraintesDeClasse(0).empty())
        ServiceDe<IServiceContrainteMatiereClasse>(*this)->InitialiserDeLaClasse(numero);
    }
    // The new class takes over the history of the archived class of its name.
    RattacherHistoriqueArchive(numero, AClasse.Nom);
    const TRef<IServiceRelationPeriodeNotationClasse> periodes =
        ServiceDe<IServiceRelationPeriodeNotationClasse>(*this);
    uint32_t lien = 0;
    periodes->Creer(0, numero, lien);
    for (const uint32_t periode : LignesCroissantes<TXiPeriodeNotation>(Base()))
      periodes->Creer(periode, numero, lien);
    // The class takes the pillars its level works on, stage by stage.
    if (auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesCompetence>()) {
      auto& paliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(Base());
      auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(Base());
      for (const uint32_t relation :
           requetes->ListerRelationsPalierPilierDuNiveau(classes.NumeroNiveau(numero))) {
        const TypeRelationPalierPilierDeCompetence& palierPilier = paliersPiliers.Donnees(relation);
        if (classesPiliers.ChercherRelation(numero, palierPilier.NumeroPilierDeCompetence,
                                            palierPilier.NumeroPalier) != 0)
          continue;
        uint32_t cree = 0;
        ServiceDe<IServiceRelationClassePilierDeCompetence>(*this)->Creer(
            numero, palierPilier.NumeroPilierDeCompetence, palierPilier.NumeroPalier, cree);
      }
    }
    if (!ACreationModele) {
      const std::vector<uint32_t> personnels = LignesCroissantes<TXiPersonnel>(Base());
      if (!personnels.empty()) {
        const TRef<IServiceRelationPersonnelRessource> acces =
            ServiceDe<IServiceRelationPersonnelRessource>(*this);
        for (const uint32_t personnel : personnels)
          acces->Creer(personnel, TypeGenreRessource::Classe, numero, lien);
      }
    }
    return {};
  });
  return numero;
}

void TServiceClasse::Creer(const std::string& ANom, bool ACreationClasseParDefaut,
                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeClasse classe = TableDeBase<TXiClasse>(Base()).NouvelArticle();
    classe.Nom = ANom;
    auto& contraintes = TableDeBase<TXiContraintesClasse>(Base());
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    ANumeroCree = CreerClasse(classe, ACreationClasseParDefaut);
    return {};
  });
}

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const std::string& ANom, const std::string& AInfos, uint32_t AEffectif,
    uint32_t ANumeroCalendrierPreferentiel, uint32_t ANumeroNiveau, uint32_t ANumeroDivisionGEP,
    const std::string& ANomDivisionGEP, uint32_t ANumeroEtablissementBase, TColor ACouleur,
    TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation,
    uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeClasse classe = TableDeBase<TXiClasse>(Base()).NouvelArticle();
    classe.Nom = ANom;
    classe.Infos = AInfos;
    classe.Effectif = AEffectif;
    classe.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel;
    classe.NumeroNiveau = ANumeroNiveau;
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    classe.NomDivisionGEP = ANomDivisionGEP;
    classe.NumeroEtablissementBase = ANumeroEtablissementBase;
    classe.Couleur = ACouleur;
    classe.GenreNotation = AGenreNotation;
    classe.NumeroContraintes = TableDeBase<TXiContraintesClasse>(Base()).Creer(AContraintesClasse);
    ANumeroCree = CreerClasse(classe, false);
    return {};
  });
}

}  // namespace calvane
