#pragma once

// The stored form of the news items of the web spaces and of their survey:
// categories (with the four predefined ones), items (an older record for
// bases below 21), answer lists, possible answers, pupils' answers,
// audiences and attached documents.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzInternetCategorie {
  uint32_t Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation = OCIC_Utilisateur;
  std::string Nom;
  bool AvecReponse = false;
  bool Publiee = false;
  uint32_t IdentFichierExterne = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetCategorie, (),
                      (Ident, OrigineCreation, Nom, AvecReponse, Publiee, IdentFichierExterne))

struct TypeRuzInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  uint32_t IdentEnumere = 0;
  std::string Titre;
  std::string TitreQuestion;
  std::string Signataire;
  uint32_t GenreReponse = 0;
  double DateCreation = 0;
  double DateDePublicationDebut = 0;
  double DateDePublicationFin = 0;
  bool InfoPubliee = false;
  std::string TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetInfosDiverses, (),
                      (Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion, Signataire,
                       GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                       InfoPubliee, TexteQuestion, TailleReponse, ListePublics, GenreIndividu,
                       IdentIndividu))

// The same without the author.
struct TypeRuzInternetInfosDiversesMorvexAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  uint32_t IdentEnumere = 0;
  std::string Titre;
  std::string TitreQuestion;
  std::string Signataire;
  uint32_t GenreReponse = 0;
  double DateCreation = 0;
  double DateDePublicationDebut = 0;
  double DateDePublicationFin = 0;
  bool InfoPubliee = false;
  std::string TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetInfosDiversesMorvexAvant21_0_0, (),
                      (Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion, Signataire,
                       GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                       InfoPubliee, TexteQuestion, TailleReponse, ListePublics))

using TypeRuzInternetEnumere = TypeInternetEnumere;

struct TypeRuzInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t IdentEnumere = 0;
  uint32_t RangAffiche = 0;
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetListeReponse, (), (Ident, IdentEnumere, RangAffiche, Texte))

struct TypeRuzInternetReponseQuest {
  uint32_t Ident = 0;
  uint32_t IdentInternetInfosDiverses = 0;
  uint32_t IdentEleve = 0;
  double DateReponse = 0;
  TypeDomaineHebdomadaire ReponseEnumere;
  std::string TexteReponse;
  bool ReponseSurInternet = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetReponseQuest, (),
                      (Ident, IdentInternetInfosDiverses, IdentEleve, DateReponse, ReponseEnumere,
                       TexteReponse, ReponseSurInternet))

struct TypeRuzInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t IdentInternetActualite = 0;
  uint32_t IdentPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
  bool ActualiteLu = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetRelationActualitePublic, (),
                      (Ident, IdentInternetActualite, IdentPublic, GenrePublic, ActualiteLu))

struct TypeRuzInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEtablissement = 0;
  uint32_t IdentInternetActualite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetRelationActualiteDocJointEtablissement, (),
                      (Ident, IdentDocJointEtablissement, IdentInternetActualite))

// The author of a news item or an agenda event: none for the administration,
// a staff member or a teacher; an inspector only where AInspecteurAccepte.
// Any other kind gives 0 and "Individu inexistant".
// The class of the table of an audience kind; null for a value out of range.
const TClasse* ClasseTablePublicInternet(uint8_t AGenre);

uint32_t AuteurInternetVersNumero(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                  uint32_t AIdent, bool AInspecteurAccepte, TRef<IErreur>& AErreur);
uint32_t AuteurInternetVersIdent(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                 uint32_t ANumero, bool AInspecteurAccepte, TRef<IErreur>& AErreur);

#define CALVANE_RUZ_INTERNET(NomClasse, Xi, Ruz, Article)                                    \
  class NomClasse : public TRuzXiMrvType<Xi, Ruz> {                                          \
    CALVANE_CLASSE(NomClasse, TRuzXiMrv)                                                     \
                                                                                             \
   public:                                                                                   \
    using TRuzXiMrvType::TRuzXiMrvType;                                                      \
                                                                                             \
   protected:                                                                                \
    void RuzVersArticle(const Ruz& ARuz, Article& AArticle, uint8_t AMode,                   \
                        TRef<IErreur>& AErreur) override;                                    \
    void ArticleVersRuz(const Article& AArticle, Ruz& ARuz, uint8_t AMode, uint32_t ANumero, \
                        TRef<IErreur>& AErreur) override;                                    \
  }

CALVANE_RUZ_INTERNET(TRuzInternetCategorie, TXiInternetCategorie, TypeRuzInternetCategorie,
                     TypeInternetCategorie);
CALVANE_RUZ_INTERNET(TRuzInternetInfosDiverses, TXiInternetInfosDiverses,
                     TypeRuzInternetInfosDiverses, TypeInternetInfosDiverses);

class TRuzInternetEnumere : public TRuzXiMrvGenerique<TXiInternetEnumere, TypeRuzInternetEnumere> {
  CALVANE_CLASSE(TRuzInternetEnumere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

CALVANE_RUZ_INTERNET(TRuzInternetReponseQuest, TXiInternetReponseQuest, TypeRuzInternetReponseQuest,
                     TypeInternetReponseQuest);
CALVANE_RUZ_INTERNET(TRuzInternetRelationActualitePublic, TXiInternetRelationActualitePublic,
                     TypeRuzInternetRelationActualitePublic, TypeInternetRelationActualitePublic);
#undef CALVANE_RUZ_INTERNET

class TRuzInternetListeReponse
    : public TRuzXiMrvGenerique<TXiInternetListeReponse, TypeRuzInternetListeReponse> {
  CALVANE_CLASSE(TRuzInternetListeReponse, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzInternetRelationActualiteDocJointEtablissement
    : public TRuzXiMrvGenerique<TXiInternetRelationActualiteDocJointEtablissement,
                                TypeRuzInternetRelationActualiteDocJointEtablissement> {
  CALVANE_CLASSE(TRuzInternetRelationActualiteDocJointEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Bases below 21 keep no author: the administration wrote every item.
class TRuzInternetInfosDiversesMorvexAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiInternetInfosDiverses,
                                 TypeRuzInternetInfosDiversesMorvexAvant21_0_0> {
  CALVANE_CLASSE(TRuzInternetInfosDiversesMorvexAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzInternetInfosDiversesMorvexAvant21_0_0& ARuz,
                      TypeInternetInfosDiverses& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// One predefined category.
struct TypeInternetCategorieInitiale {
  TypeOrigineCreationInternetCategorie Origine;
  std::string Nom;
  std::string Image;  // the name of the picture among the program's resources
};

// The four predefined categories, found by origin, else by name, else made.
// The category services are not in this program yet: the changes are applied
// on the table itself and recorded.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxInternetCategorie, TGestionnaireArticlesInitiaux)

 public:
  // ABase: the base whose category service creates the missing categories; without one, or
  // when it lists none, they are made on the table.
  TGestionnaireArticlesInitiauxInternetCategorie(TXiInternetCategorie& ACategories,
                                                 bool AAvecImages, const TBaseXi* ABase = nullptr)
      : FCategories(ACategories), FAvecImages(AAvecImages), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  static const std::vector<TypeInternetCategorieInitiale>& CategoriesInitiales();
  bool AvecImages() const { return FAvecImages; }
  // "Creer n" and "ModifierOrigine n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiInternetCategorie& FCategories;
  bool FAvecImages;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiInternetCategorie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);
// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiInternetInfosDiverses*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);
TRuzInternetEnumere RuzDeTable(const TXiInternetEnumere*);
TRuzInternetListeReponse RuzDeTable(const TXiInternetListeReponse*);
TRuzInternetReponseQuest RuzDeTable(const TXiInternetReponseQuest*);
TRuzInternetRelationActualitePublic RuzDeTable(const TXiInternetRelationActualitePublic*);
TRuzInternetRelationActualiteDocJointEtablissement RuzDeTable(
    const TXiInternetRelationActualiteDocJointEtablissement*);

// Declares the resource texts of these tables.
void EnregistrerRuzTablesMrv_InternetActualites();

}  // namespace calvane
