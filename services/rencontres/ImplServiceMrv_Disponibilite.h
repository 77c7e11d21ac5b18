#pragma once

// The availability rows of a base's teachers, classes, rooms and courses. For one article, rows
// of one kind on the same weeks that overlap or touch are merged; an interval added on other
// weeks than an overlapping row's is split into the common part on both week sets and the
// remainders; unavailabilities push wishes out, hard ones soft ones, and each priority the
// other. Each edit of intervals runs in one transaction. Main thread only.

#include <functional>

#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDisponibilite : public TServiceMorvex, public virtual IServiceDisponibilite {
  CALVANE_CLASSE(TServiceDisponibilite, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDisponibilite)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
             TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin,
             const TypeDomaine& ADomaineDisponibilite, uint32_t& ANumeroCree) override;
  void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut,
                      uint32_t APlaceFin) override;
  TRef<IResultat> ModifierPlacesTableau(const std::vector<uint32_t>& ATableauDisponibilites,
                                        uint32_t APlaceDebut, uint32_t APlaceFin,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine& ADomaine) override;
  TRef<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                uint32_t ANumeroArticleDest,
                                TypeOptionOperationTableau AOption) override;
  void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                const TTypeDisponibiliteDynArray& ATableauArticles) override;
  void EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                            TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                            const TypeDomaine& ADomaine) override;
  void AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                            TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                            const TypeDomaine& ADomaine) override;
  void MAJDisposRessourcesSurChangementAnneeScolaire(
      bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
      const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
      int32_t AAncienneDerniereSemaine, const TypeDomainesFrequences& ADomaineFrequences) override;
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(
      int32_t ADecalage, const TypeDomaine& ANouvellesSemainesFeriees,
      const TypeDomainesFrequences& AAncienDomainesFrequences) override;
  void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                         bool AOnDeplaceVersLaDroite,
                                                         uint32_t ASemainedepart,
                                                         uint32_t AOffset) override;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const TypeDomainesFrequences& AAncienDomainesFrequences,
      const TypeDomainesFrequences& ANouveauDomainesFrequences) override;
  void Supprimer(uint32_t ANumeroDisponibilite) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDisponibilites,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerAvantSuppressionPeriode(uint32_t ANumeroCalendrier) override;
  void AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo AGenreArticle,
                                        uint32_t ANumeroArticle, TypeGenreDisponibilite AGenreDispo,
                                        uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                                        bool ASelonZavActualisee) override;

 protected:
  void DeclarerProxies() override;

 private:
  struct TypeArticleDispo {
    TypeGenreArticleDispo Genre;
    uint32_t Numero;
  };
  TXiDisponibilite& Disponibilites() const;
  // Every row but the courses' takes the weeks ANouvellesSemaines gives, in one transaction; a
  // row left without weeks goes.
  // Each teacher, class and room gets rows again from its timetable on the reference weeks:
  // one interval per run of places of the same unavailability, on each frequency's weeks.
  void ReconstruireDisponibilitesDepuisEmploisDuTemps(
      const TypeDomaine& AReferences, const TypeDomainesFrequences& ADomaineFrequences);
  void RecalerSemainesDesLignes(
      const std::function<TypeDomaine(const TypeDomaine&)>& ANouvellesSemaines);
  std::vector<uint32_t> Lignes(const TypeArticleDispo& AArticle,
                               TypeGenreDisponibilite AGenreDispo);
  void CreerLigne(const TypeArticleDispo& AArticle, TypeGenreDisponibilite AGenreDispo,
                  uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);
  void Enlever(const TypeArticleDispo& AArticle, TypeGenreDisponibilite AGenreDispo,
               uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);
  void Ajouter(const TypeArticleDispo& AArticle, TypeGenreDisponibilite AGenreDispo,
               uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);
};

}  // namespace calvane
