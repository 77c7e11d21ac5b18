#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

class TIndexComparaison_;
class TXiClientServeur_;
class TXmlDonnee;

// Writes the rows of one table into a reply as {"L": label, "N": identifier, "G": kind,
// "P": position} and reads them back. The identifier is the row's Ident, enciphered with the
// table's class name while the data builder that registered this builder lends a session
// cipher, plain decimal otherwise.
class TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXi(TXiClientServeur_& AXi, TIndexComparaison_* AIndex);
  virtual ~TXmlUtilitaireXi() = default;
  TXmlUtilitaireXi(const TXmlUtilitaireXi&) = delete;
  TXmlUtilitaireXi& operator=(const TXmlUtilitaireXi&) = delete;

  // The label of a row; empty here, per table in the derived builders.
  virtual std::string StrLibelle(uint32_t ANumero) const;

  void SetXmlDonnee(const TXmlDonnee* AXmlDonnee) { FXmlDonnee = AXmlDonnee; }
  TXiClientServeur_& Xi() const { return FXi; }

  std::string CoderIdent(uint32_t AIdent) const;
  // With a lent cipher, a text that does not decipher raises as the cipher does.
  uint32_t DecoderIdent(std::string_view ATexte) const;

  // APosition -2 asks for the row's rank in the sort order (0 when absent; nothing without
  // a sort order); -1 writes no "P". AGenre -1 writes no "G".
  boost::json::object ArticleToJSON(uint32_t ANumero, std::string_view ALibelle, int64_t AGenre,
                                    int64_t APosition, bool AAvecLibelle) const;
  // The row object as the member ANom of AParent; the label is StrLibelle when none is given.
  boost::json::object* CreerNoeud(boost::json::object& AParent, std::string_view ANom,
                                  uint32_t ANumero, int64_t AGenre, std::string_view ALibelle = {},
                                  bool AAvecPosition = false) const;
  // The row of the object's "N"; false without an object, without a text "N" or when the
  // row does not exist.
  bool GetNumeroJSON(const boost::json::object* AObjet, uint32_t& ANumero) const;

 private:
  uint32_t IdentDe(uint32_t ANumero) const;
  uint32_t NumeroDe(uint32_t AIdent) const;

  TXiClientServeur_& FXi;
  TIndexComparaison_* FIndex;
  const TXmlDonnee* FXmlDonnee = nullptr;
};

}  // namespace calvane
