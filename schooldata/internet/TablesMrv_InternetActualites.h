#pragma once

// The news items the school publishes in the web spaces: their categories,
// audiences and attached documents, and the survey part of an item (its
// question, the lists of possible answers and the pupils' answers).

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;

enum TypeOrigineCreationInternetCategorie : uint8_t {
  OCIC_Utilisateur,
  OCIC_Pre_Sorties,
  OCIC_Pre_EvenementsSportifs,
  OCIC_Pre_EvenementsArtistiques,
  OCIC_Pre_Divers
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationInternetCategorie, OCIC_Utilisateur, OCIC_Pre_Sorties,
                    OCIC_Pre_EvenementsSportifs, OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers)

enum TypeGenreReponseInternetInfosDiverses : uint8_t { Aucune, Textuelle, OuiNon, Enumere };
BOOST_DESCRIBE_ENUM(TypeGenreReponseInternetInfosDiverses, Aucune, Textuelle, OuiNon, Enumere)

// The answers chosen in a multiple-choice list, as weeks 1..52 of a week
// set stand for answers: the seven bytes of the set, without its padding.
struct TypeDomaineHebdomadaire {
  std::array<uint8_t, 7> FSemaines{};
};
BOOST_DESCRIBE_STRUCT(TypeDomaineHebdomadaire, (), (FSemaines))

struct TypeInternetCategorie {
  uint32_t Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation = OCIC_Utilisateur;
  std::string Nom;
  bool AvecReponse = false;
  bool Publiee = false;
  uint32_t NumeroFichierExterne = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetCategorie, (),
                      (Ident, OrigineCreation, Nom, AvecReponse, Publiee, NumeroFichierExterne))

class TXiFichierExterne;

class TXiInternetCategorie : public TXiMrv<TypeInternetCategorie> {
  CALVANE_CLASSE(TXiInternetCategorie, TXiMrv<TypeInternetCategorie>)

 public:
  static std::unique_ptr<TXiInternetCategorie> CreerDansBase(TBaseXi& ABase);
  explicit TXiInternetCategorie(TXiFichierExterne& AFichiers);

  // The picture of the category: a file still shown by a category is not deleted.
  void DeclarerReferencements() override;
  // Each predefined category exists once; the school's own are outside the index.
  int32_t PredicatOrigine(const TypeInternetCategorie& ACategorie) const {
    return ACategorie.OrigineCreation == OCIC_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // False for a missing category.
  bool EstPubliee(uint32_t ACategorie) const;
  // Only the school's own categories may be changed or deleted.
  bool EstModifiable(uint32_t ACategorie) const;
  bool EstSupprimable(uint32_t ACategorie) const { return EstModifiable(ACategorie); }
  // The rules the services ask before they change or delete a row.
  bool ArticleModifiable(uint32_t ACategorie) override { return EstModifiable(ACategorie); }
  bool ArticleSupprimable(uint32_t ACategorie) override { return EstSupprimable(ACategorie); }
  // 0 when none.
  uint32_t CategorieDeNom(std::string_view ANom);
  uint32_t CategorieDOrigine(TypeOrigineCreationInternetCategorie AOrigine);

 private:
  TXiFichierExterne& FFichiers;
  TIndex* FIndexNom;
  TIndex* FIndexOrigine;
  TIndex* FIndexFichier;
};

struct TypeInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  uint32_t NumeroEnumere = 0;
  std::string Titre;
  std::string TitreQuestion;
  std::string Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse = Aucune;
  double DateCreation = 0;
  double DateDePublicationDebut = 0;
  double DateDePublicationFin = 0;
  bool InfoPubliee = false;
  std::string TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetInfosDiverses, (),
                      (Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire,
                       GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                       InfoPubliee, TexteQuestion, TailleReponse, ListePublics, GenreIndividu,
                       NumeroIndividu))

class TXiDocJointEtablissement;
class TXiInternetEnumere;

class TXiInternetInfosDiverses : public TXiMrv<TypeInternetInfosDiverses> {
  CALVANE_CLASSE(TXiInternetInfosDiverses, TXiMrv<TypeInternetInfosDiverses>)

 public:
  static std::unique_ptr<TXiInternetInfosDiverses> CreerDansBase(TBaseXi& ABase);
  TXiInternetInfosDiverses(TXiInternetCategorie& ACategories, TXiInternetEnumere& AEnumeres);

  void DeclarerReferencements() override;

  std::vector<uint32_t> InfosDeCategorie(uint32_t ACategorie);
  // The items whose answer is a choice in the list.
  std::vector<uint32_t> InfosDEnumere(uint32_t AEnumere);
  std::vector<uint32_t> InfosDAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre);

 private:
  TXiInternetCategorie& FCategories;
  TXiInternetEnumere& FEnumeres;
  TIndex* FIndexEnumere;
  TIndex* FIndexPublication;
  TIndex* FIndexCategorie;
  TIndex* FIndexAuteur;
};

struct TypeInternetEnumere {
  uint32_t Ident = 0;
  std::string Nom;
  bool ChoixMultiple = false;
};
BOOST_DESCRIBE_STRUCT(TypeInternetEnumere, (), (Ident, Nom, ChoixMultiple))

class TXiInternetEnumere : public TXiMrv<TypeInternetEnumere> {
  CALVANE_CLASSE(TXiInternetEnumere, TXiMrv<TypeInternetEnumere>)

 public:
  // Two answer lists of one name could not be told apart where an item picks its list.
  TXiInternetEnumere();
};

struct TypeInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t NumeroEnumere = 0;
  uint32_t RangAffiche = 0;
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeInternetListeReponse, (), (Ident, NumeroEnumere, RangAffiche, Texte))
TReferences<TReference<&TypeInternetListeReponse::NumeroEnumere, TXiInternetEnumere>>
ReferencesArticle(const TypeInternetListeReponse*);

class TXiInternetListeReponse : public TXiMrv<TypeInternetListeReponse> {
  CALVANE_CLASSE(TXiInternetListeReponse, TXiMrv<TypeInternetListeReponse>)

 public:
  static std::unique_ptr<TXiInternetListeReponse> CreerDansBase(TBaseXi& ABase);
  explicit TXiInternetListeReponse(TXiInternetEnumere& AEnumeres);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ReponsesParRang(uint32_t AEnumere);
  std::vector<uint32_t> ReponsesParTexte(uint32_t AEnumere);

 private:
  TXiInternetEnumere& FEnumeres;
  TIndex* FIndexRang;
  TIndex* FIndexTexte;
};

struct TypeInternetReponseQuest {
  uint32_t Ident = 0;
  uint32_t NumeroInternetInfosDiverses = 0;
  uint32_t NumeroEleve = 0;
  double DateReponse = 0;
  TypeDomaineHebdomadaire ReponseEnumere;
  std::string TexteReponse;
  bool ReponseSurInternet = false;
};
BOOST_DESCRIBE_STRUCT(TypeInternetReponseQuest, (),
                      (Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse, ReponseEnumere,
                       TexteReponse, ReponseSurInternet))

class TXiEleve;

// One answer per pupil and questionnaire.
class TXiInternetReponseQuest : public TXiMrv<TypeInternetReponseQuest> {
  CALVANE_CLASSE(TXiInternetReponseQuest, TXiMrv<TypeInternetReponseQuest>)

 public:
  static std::unique_ptr<TXiInternetReponseQuest> CreerDansBase(TBaseXi& ABase);
  TXiInternetReponseQuest(TXiInternetInfosDiverses& AQuestionnaires, TXiEleve& AEleves);

  // Both the questionnaire and the pupil: an answer never outlives either.
  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t ChercherReponse(uint32_t AQuestionnaire, uint32_t AEleve);
  std::vector<uint32_t> ReponsesDEleve(uint32_t AEleve);
  std::vector<uint32_t> ReponsesDeQuestionnaire(uint32_t AQuestionnaire);
  // False with a cleared record when there is no answer.
  bool LireReponse(uint32_t AQuestionnaire, uint32_t AEleve, TypeInternetReponseQuest& AReponse);

 private:
  TXiInternetInfosDiverses& FQuestionnaires;
  TXiEleve& FEleves;
  TIndex* FIndexQuestionnaire;
  TIndex* FIndexEleve;
};

struct TypeInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetActualite = 0;
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
  bool ActualiteLu = false;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRelationActualitePublic, (),
                      (Ident, NumeroInternetActualite, NumeroPublic, GenrePublic, ActualiteLu))

// One row per item and addressee.
class TXiInternetRelationActualitePublic : public TXiMrv<TypeInternetRelationActualitePublic> {
  CALVANE_CLASSE(TXiInternetRelationActualitePublic, TXiMrv<TypeInternetRelationActualitePublic>)

 public:
  TXiInternetRelationActualitePublic();
  // 0 when none.
  uint32_t ChercherRelation(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t APublic);
  std::vector<uint32_t> RelationsDePublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
  std::vector<uint32_t> RelationsDActualite(uint32_t AActualite);
  // The items addressed to the addressee, in item order.
  std::vector<uint32_t> ActualitesDePublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
  // False when the item is not addressed to it.
  bool EstActualiteLue(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t APublic);

 private:
  TIndex* FIndexActualite;
  TIndex* FIndexPublic;
  TIndex* FIndexGenre;
  TIndex* FIndexNumeroActualite;
};

struct TypeInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetActualite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRelationActualiteDocJointEtablissement, (),
                      (Ident, NumeroDocJointEtablissement, NumeroInternetActualite))
TReferences<
    TReference<&TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement,
               TXiDocJointEtablissement>,
    TReference<&TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
               TXiInternetInfosDiverses>>
ReferencesArticle(const TypeInternetRelationActualiteDocJointEtablissement*);

class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiMrv<TypeInternetRelationActualiteDocJointEtablissement> {
  CALVANE_CLASSE(TXiInternetRelationActualiteDocJointEtablissement,
                 TXiMrv<TypeInternetRelationActualiteDocJointEtablissement>)

 public:
  static std::unique_ptr<TXiInternetRelationActualiteDocJointEtablissement> CreerDansBase(
      TBaseXi& ABase);
  TXiInternetRelationActualiteDocJointEtablissement(TXiDocJointEtablissement& ADocuments,
                                                    TXiInternetInfosDiverses& AActualites);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ADocJoint, uint32_t AActualite);
  std::vector<uint32_t> RelationsDeDocument(uint32_t ADocJoint);
  std::vector<uint32_t> RelationsDActualite(uint32_t AActualite);

 private:
  TXiDocJointEtablissement& FDocuments;
  TXiInternetInfosDiverses& FActualites;
  TIndex* FIndexDocumentActualite;
  TIndex* FIndexActualite;
};

}  // namespace calvane
