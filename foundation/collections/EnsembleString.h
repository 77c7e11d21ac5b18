/*
 * Represents a set by a shared vector and a count: the vector's size is the capacity, and only the
 * first FCount slots are elements. Copying a set copies the pointer and the count, so two sets can
 * read one vector while each keeps its own count. Code that writes slots therefore has to detach
 * the vector through Privatiser first and must keep the slots sorted and distinct. Iterators carry
 * their own reference to the vector and their own index, and the forward and reverse ones advance
 * at different moments.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace calvane {

// Distinct texts kept in increasing order of their UTF-16 code units (case-sensitive), searched
// by bisection. Copies share their storage until one of them changes.
class TypeEnsembleString {
 public:
  using TypeTableau = std::vector<std::string>;
  // An element passes when absent or when it answers true.
  using TypeFiltre = std::function<bool(const std::string&)>;

  class TIterateurFwd {
   public:
    // Tests without moving, so repeated calls skip nothing; the advance happens in Current.
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    // Reading also steps the cursor, so call it once per successful MoveNext. With a limit of 2,
    // the reads take slots 0 and 1 and leave the index at 2, which ends the loop.
    const std::string& Current() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }

   private:
    friend class TypeEnsembleString;
    // Keeps the vector alive for the iteration even if the set lets go of it.
    std::shared_ptr<TypeTableau> FItems;
    int32_t FLimIndex = 0;
    int32_t FIndexCourant = 0;
  };
  class TIterateurRev {
   public:
    // Steps back before the read, so Current needs a true answer first but may then be called
    // repeatedly.
    bool MoveNext() {
      if (FIndexCourant == 0) return false;
      --FIndexCourant;
      return true;
    }
    const std::string& Current() const { return (*FItems)[static_cast<size_t>(FIndexCourant)]; }
    // The copy starts at the present position, and advancing it leaves this iterator where it is.
    TIterateurRev GetEnumerator() const { return *this; }

   private:
    friend class TypeEnsembleString;
    std::shared_ptr<TypeTableau> FItems;
    // One above the next slot to read: 3 leads to slots 2, 1 and 0, then the iteration ends.
    int32_t FIndexCourant = 0;
  };

  TypeEnsembleString() = default;
  TypeEnsembleString(std::initializer_list<std::string> AElements) { Assign(AElements); }

  TIterateurFwd GetEnumerator() const;
  TIterateurRev Rev() const;
  // The counts' difference, else -1 or 1 at the first differing element, else 0.
  static int32_t CompareTotal(const TypeEnsembleString& AEns1, const TypeEnsembleString& AEns2);

  int32_t Count() const { return FCount; }
  // Unchecked.
  const std::string& GetVal(int32_t APosition) const {
    // Needs 0 <= APosition < Count(): a default-built set has no vector to dereference, and a slot
    // past the count is not an element.
    return (*FItems)[static_cast<size_t>(APosition)];
  }
  // A negative position counts from the end; outside raises ERangeError.
  const std::string& operator[](int32_t APosition) const;
  // The storage cut to the count, shared.
  std::shared_ptr<const TypeTableau> _ItemsByRef();
  TypeTableau Items() const;
  TypeTableau GetItems(const TypeFiltre& AFiltre = {}) const;
  // Positions ADebut <= p < AApresFin; negative ones count from the end, an end of 0 is the
  // count.
  TypeTableau GetItems(int32_t ADebut, int32_t AApresFin, const TypeFiltre& AFiltre = {}) const;
  TypeEnsembleString Extract(const TypeFiltre& AFiltre = {}) const;
  TypeEnsembleString Extract(int32_t ADebut, int32_t AApresFin,
                             const TypeFiltre& AFiltre = {}) const;

  bool Contains(const std::string& ATexte) const;
  bool FindPos(const std::string& ATexte, int32_t& APos) const;
  bool Dichotomy(const std::string& ATexte, int32_t ABorneInf, int32_t& AOuInserer) const;

  void Assign(const TypeTableau& AElements);
  bool Add(const std::string& ATexte);
  int32_t Add(const TypeEnsembleString& AListe);
  void Add(const TypeTableau& AListe);
  void AddNotSorted(const TypeTableau& AListe);
  void Delete(int32_t APos);
  void Delete(int32_t ADebut, int32_t AApresFin);
  bool Remove(const std::string& ATexte);
  void Remove(const TypeTableau& AListe);
  int32_t Remove(const TypeEnsembleString& AListe);
  void Intersect(const TypeEnsembleString& AListe);
  void Intersect(const TypeTableau& AListe);
  bool Intersects(const TypeEnsembleString& AListe) const;
  bool Intersects(const TypeTableau& AListe) const;
  bool IsEqual(const TypeTableau& AListe) const;
  // Keeps the vector and its capacity. Sets sharing it are unaffected, since each has its own
  // count and no slot is written.
  void Clear() { FCount = 0; }
  void Init();
  void Grow(int32_t ALength);

  friend bool operator==(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite);
  friend bool operator<=(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite);
  friend bool operator<(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
    // The smaller count makes the relation strict: equal sets satisfy <= but fail here.
    return AGauche.FCount < ADroite.FCount && AGauche <= ADroite;
  }
  friend bool operator>=(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
    return ADroite <= AGauche;
  }
  friend bool operator>(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
    return ADroite < AGauche;
  }
  friend TypeEnsembleString operator+(const TypeEnsembleString& AGauche,
                                      const TypeEnsembleString& ADroite);
  friend TypeEnsembleString operator-(const TypeEnsembleString& AGauche,
                                      const TypeEnsembleString& ADroite);
  friend TypeEnsembleString operator*(const TypeEnsembleString& AGauche,
                                      const TypeEnsembleString& ADroite);
  friend TypeEnsembleString operator^(const TypeEnsembleString& AGauche,
                                      const TypeEnsembleString& ADroite);

 private:
  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  // Makes the storage this set's own, at least ACapacite long.
  void Privatiser(int32_t ACapacite);
  void Inserer(int32_t APos, const std::string& ATexte);
  void Ajouter(const std::string& ATexte);
  void Ajuster(int32_t& ADebut, int32_t& AApresFin) const;
  // Half of a tiny size rounds to nothing (1 + 0 stays 1), hence the floor of 8; beyond it, 8
  // gives 12 and 12 gives 18.
  static int32_t Croissance(int32_t ATaille) { return ATaille <= 7 ? 8 : ATaille + ATaille / 2; }

  int32_t FCount = 0;
  // Null until storage is first needed; Capacite answers 0 then.
  std::shared_ptr<TypeTableau> FItems;
};

}  // namespace calvane
