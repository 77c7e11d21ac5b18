#pragma once

// The one form of every table of a school base: a TXiClientServeur<T> that
// adds the new-row defaults (also applied to a stored row before it is read,
// so that fields an older format lacks keep them), the permission answers that
// the services ask before they change or delete a row, and the table's own
// tolerant lookup by label.
//
//   class TXiPays : public TXiMrv<TypePays> {
//     CALVANE_CLASSE(TXiPays, TXiMrv<TypePays>)
//    public:
//     TXiPays() { FIndexNom = CreerIndex(true, {"Nom"}); }
//     void InitialiserNouvelArticle(TypePays& APays) const override;
//   };
//   // and its row in its domain's table (schooldata/contacts/TablesMrvContacts.h):
//   AVisiteur.template Table<TXiPays>("PAYS", {{PQS_MORVEX, {20, 0, 0, 0}}});

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/texte/Chaine.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/tables/ChampsMrv.h"

namespace calvane {

template <class T>
class TXiMrv : public TXiClientServeur<T> {
  using TBase = TXiClientServeur<T>;

 public:
  static const TClasse& ClasseStatique() {
    // As TXiClientServeur<T>: the name without the record's description.
    static const std::string nom = detail::NomDeModele("TXiMrv", typeid(T));
    static const TClasse classe{nom, &TBase::ClasseStatique()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  // What a new row holds before its creator fills it in; tables call this
  // default (the cleared record) first, then set their own values.
  virtual void InitialiserNouvelArticle(T& AArticle) const { AArticle = T{}; }
  T NouvelArticle() const {
    T article;
    InitialiserNouvelArticle(article);
    return article;
  }
  // The record of a row, the new-row defaults when it is missing.
  T ArticleOuDefaut(uint32_t ANumero) const {
    if (this->ArticleExiste(ANumero)) return this->Donnees(ANumero);
    return NouvelArticle();
  }

  // Asked by the services before they change or delete a row.
  virtual bool ArticleModifiable(uint32_t) { return true; }
  virtual bool ArticleSupprimable(uint32_t) { return true; }
  bool ModificationAutorisee(uint32_t ANumero) final {
    return ArticleModifiable(ANumero) && TBase::ModificationAutorisee(ANumero);
  }
  bool SuppressionAutorisee(uint32_t ANumero) final {
    return ArticleSupprimable(ANumero) && TBase::SuppressionAutorisee(ANumero);
  }

  void PreparerEnregistrementLecture(void* ATampon) final {
    InitialiserNouvelArticle(*static_cast<T*>(ATampon));
  }

 protected:
  // The tolerant lookup by label: the index (led by a text field) is read at
  // the first row not before the 7-bit form of the text; that row is the
  // answer when its label equals the text ignoring case and accents. The
  // row's rank in the index is given back, for a look at the next one.
  uint32_t ChercherParLibelleTolerant(typename TBase::TIndex& AIndex, std::string T::*AChamp,
                                      std::string_view ATexte, int32_t& ARang) {
    T cle{};
    cle.*AChamp = ChaineSelonEncodage(ATexte, TypeEncodage::ASCII);
    bool trouve = false;
    ARang = AIndex.RangPourCle(cle, 1, trouve);
    const uint32_t numero = AIndex.NumeroParRang(ARang);
    if (numero == 0) return 0;
    if (ChainesEgalesSansCasseNiAccents(this->Donnees(numero).*AChamp, ATexte) != 0) return 0;
    return numero;
  }
};

}  // namespace calvane
