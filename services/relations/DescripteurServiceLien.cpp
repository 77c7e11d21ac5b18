#include "services/relations/DescripteurServiceLien.h"

#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "services/structure/TableStockeeService.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// One declaration: the path of the parameter, the tables it may name (one per kind when a
// kind parameter chooses), whether it is a whole row.
struct TDeclarationLien {
  std::string_view Methode;
  std::string Parametre;
  std::vector<TXiClientServeur_*> Tables;
  std::string_view ParametreGenre;
  bool ArticleEntier = false;
};

bool EstTableau(std::string_view AParametre) {
  return AParametre.starts_with("ATableau") || AParametre.starts_with("ANumeros");
}

std::vector<TDeclarationLien> Declarations(const TDescripteurServiceLien& ADescripteur,
                                           TBaseXi& ABase) {
  std::vector<TDeclarationLien> declarations;
  TXiClientServeur_* propre = ADescripteur.Table(ABase);
  for (const TOperationLien& operation : ADescripteur.Operations) {
    if (!operation.Article.empty()) {
      TDeclarationLien article{operation.Nom, std::string(operation.Article), {propre}, {}};
      if (EstTableau(operation.Article)) {
        article.Parametre += ".Elements";
        if (operation.TableElements) article.Tables = {operation.TableElements(ABase)};
      }
      article.ArticleEntier = operation.Forme == TypeFormeStandard::CreationSurModele;
      declarations.push_back(std::move(article));
    }
    for (const TParametreLigneLien& ligne : operation.Lignes) {
      if (ligne.Parametre.empty()) continue;
      TDeclarationLien declaration{operation.Nom, std::string(ligne.Parametre), {}, {}};
      declaration.ArticleEntier = ligne.ArticleEntier;
      if (!ligne.ParametreGenre.empty()) {
        declaration.ParametreGenre = ligne.ParametreGenre;
        if (ADescripteur.TablesParGenre) declaration.Tables = ADescripteur.TablesParGenre(ABase);
      } else if (ligne.Table) {
        declaration.Tables = {ligne.Table(ABase)};
      }
      declarations.push_back(std::move(declaration));
    }
    if (operation.Forme == TypeFormeStandard::CreationSurModele ||
        operation.Forme == TypeFormeStandard::Creation)
      declarations.push_back({operation.Nom, "ANumeroCree", {propre}, {}});
  }
  return declarations;
}

std::string NomTable(const TXiClientServeur_* ATable) {
  return ATable ? std::string(ATable->Classe().Nom) : std::string("-");
}

}  // namespace

const TOperationLien& TDescripteurServiceLien::Operation(std::string_view ANom) const {
  for (const TOperationLien& operation : Operations)
    if (operation.Nom == ANom) return operation;
  throw Exception("Opération inconnue : " + std::string(Classe) + "." + std::string(ANom));
}

std::vector<const TDescripteurServiceLien*>& DescripteursServicesLiens() {
  static std::vector<const TDescripteurServiceLien*> descripteurs;
  return descripteurs;
}

void EnregistrerDescripteurServiceLien(const TDescripteurServiceLien& ADescripteur) {
  std::vector<const TDescripteurServiceLien*>& descripteurs = DescripteursServicesLiens();
  for (const TDescripteurServiceLien* present : descripteurs)
    if (present == &ADescripteur) return;
  descripteurs.push_back(&ADescripteur);
}

std::vector<std::string> DeclarationsDescripteur(const TDescripteurServiceLien& ADescripteur,
                                                 TBaseXi& ABase) {
  std::vector<std::string> lignes;
  for (const TDeclarationLien& declaration : Declarations(ADescripteur, ABase)) {
    std::string ligne = std::string(declaration.Methode) + "." + declaration.Parametre + " -> ";
    if (!declaration.ParametreGenre.empty())
      ligne += "(" + std::string(declaration.ParametreGenre) + ") ";
    for (size_t i = 0; i < declaration.Tables.size(); ++i)
      ligne += (i ? "," : "") + NomTable(declaration.Tables[i]);
    if (declaration.ArticleEntier) ligne += " (article)";
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

void DeclarerDescripteur(const TDescripteurServiceLien& ADescripteur,
                         IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase, TBaseXi& ABase) {
  for (const TDeclarationLien& declaration : Declarations(ADescripteur, ABase)) {
    if (!declaration.ParametreGenre.empty()) {
      std::vector<TRuzXiClientServeur_*> stockees;
      for (TXiClientServeur_* table : declaration.Tables)
        stockees.push_back(TableStockeeService(ARuzBase, table));
      if (!DeclarerSerialisateurNumeroEtGenreArticle(ADescription, declaration.Methode,
                                                     declaration.Parametre, stockees,
                                                     declaration.ParametreGenre))
        throw Exception("Paramètre inconnu : " + std::string(declaration.Methode) + "." +
                        declaration.Parametre);
      continue;
    }
    const TXiClientServeur_* table = declaration.Tables.empty() ? nullptr : declaration.Tables[0];
    if (declaration.ArticleEntier)
      DeclarerArticleService(ADescription, declaration.Methode, declaration.Parametre, ARuzBase,
                             table);
    else
      DeclarerNumeroArticleService(ADescription, declaration.Methode, declaration.Parametre,
                                   ARuzBase, table);
  }
}

}  // namespace calvane
