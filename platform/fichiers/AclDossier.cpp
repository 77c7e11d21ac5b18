/*
 * Looks the group up by name, reads the folder's access and default lists into memory, gives the
 * group's entry read, write and execute in both, then stores both back. The folder itself changes
 * only at the last step, the access list first. Each list is held by an owner that frees it on
 * every return path, and its handle is passed by reference because the library may replace it when
 * a list grows.
 */
#include "platform/fichiers/AclDossier.h"

#include <acl/libacl.h>
#include <grp.h>
#include <sys/acl.h>

#include <cerrno>
#include <vector>

namespace calvane {

namespace {

// Owns one list of the ACL library and releases it with acl_free. Not copyable: two owners would
// free the same list twice.
class TAcl {
 public:
  explicit TAcl(acl_t AAcl) : FAcl(AAcl) {}
  ~TAcl() {
    if (FAcl) acl_free(FAcl);
  }
  TAcl(const TAcl&) = delete;
  TAcl& operator=(const TAcl&) = delete;
  acl_t& Get() { return FAcl; }

 private:
  acl_t FAcl;
};

// The error to report after a failed call. When errno is still 0 it gives EINVAL, since 0 would
// mean success to the caller.
uint32_t Erreur() {
  return errno != 0 ? static_cast<uint32_t>(errno) : static_cast<uint32_t>(EINVAL);
}

// The entry of the named group, or null.
acl_entry_t EntreeGroupe(acl_t AAcl, gid_t AGid) {
  acl_entry_t entree;
  // acl_get_entry answers 1 for an entry, 0 at the end and -1 on an error; the last two both end
  // the search.
  for (int id = ACL_FIRST_ENTRY; acl_get_entry(AAcl, id, &entree) == 1; id = ACL_NEXT_ENTRY) {
    acl_tag_t etiquette;
    if (acl_get_tag_type(entree, &etiquette) != 0 || etiquette != ACL_GROUP) continue;
    // The qualifier is a copy that the caller must free, so the comparison is made before
    // acl_free.
    const auto* gid = static_cast<const gid_t*>(acl_get_qualifier(entree));
    const bool trouve = gid && *gid == AGid;
    acl_free(const_cast<gid_t*>(gid));
    if (trouve) return entree;
  }
  return nullptr;
}

bool AccesComplet(acl_entry_t AEntree) {
  acl_permset_t droits;
  if (acl_get_permset(AEntree, &droits) != 0) return false;
  return acl_get_perm(droits, ACL_READ) == 1 && acl_get_perm(droits, ACL_WRITE) == 1 &&
         acl_get_perm(droits, ACL_EXECUTE) == 1;
}

// Sets the group's entry to full access, adding it when missing, and recomputes the mask.
bool DonnerAccesComplet(acl_t& AAcl, gid_t AGid) {
  acl_entry_t entree = EntreeGroupe(AAcl, AGid);
  if (!entree) {
    // acl_create_entry may move the list to another block and update the handle, hence the
    // reference to AAcl.
    if (acl_create_entry(&AAcl, &entree) != 0 || acl_set_tag_type(entree, ACL_GROUP) != 0 ||
        acl_set_qualifier(entree, &AGid) != 0)
      return false;
  }
  acl_permset_t droits;
  if (acl_get_permset(entree, &droits) != 0 || acl_clear_perms(droits) != 0 ||
      acl_add_perm(droits, ACL_READ | ACL_WRITE | ACL_EXECUTE) != 0 ||
      acl_set_permset(entree, droits) != 0)
    return false;
  // The mask caps named groups: with a mask of r-x, an rwx entry would only give r-x. It is
  // recomputed as the union of the entries it governs.
  return acl_calc_mask(&AAcl) == 0;
}

}  // namespace

uint32_t AutoriserGroupeDossier(const std::string& ADossier, const std::string& AGroupe,
                                bool AForcer) {
  errno = 0;
  std::vector<char> tampon(16384);
  group groupe{};
  group* resultat = nullptr;
  const int code = ::getgrnam_r(AGroupe.c_str(), &groupe, tampon.data(), tampon.size(), &resultat);
  if (code != 0) return static_cast<uint32_t>(code);
  // An unknown group is not an error for getgrnam_r: it returns 0 with a null result.
  if (!resultat) return ENOENT;
  const gid_t gid = groupe.gr_gid;

  TAcl acces(acl_get_file(ADossier.c_str(), ACL_TYPE_ACCESS));
  if (!acces.Get()) return Erreur();
  TAcl parDefaut(acl_get_file(ADossier.c_str(), ACL_TYPE_DEFAULT));
  // A folder without a default list gives an empty list here, not null, so null is a real failure.
  if (!parDefaut.Get()) return Erreur();

  if (!AForcer) {
    const acl_entry_t entreeAcces = EntreeGroupe(acces.Get(), gid);
    const acl_entry_t entreeDefaut = EntreeGroupe(parDefaut.Get(), gid);
    if (entreeAcces && entreeDefaut && AccesComplet(entreeAcces) && AccesComplet(entreeDefaut))
      return 0;
  }

  // A default list needs the owner, group and others entries: taken from the access list.
  if (acl_entries(parDefaut.Get()) == 0) {
    // If the copy fails the handle is null, which the destructor skips: the freed list is not
    // freed again.
    acl_free(parDefaut.Get());
    parDefaut.Get() = acl_dup(acces.Get());
    if (!parDefaut.Get()) return Erreur();
  }
  if (!DonnerAccesComplet(acces.Get(), gid) || !DonnerAccesComplet(parDefaut.Get(), gid))
    return Erreur();
  if (acl_set_file(ADossier.c_str(), ACL_TYPE_ACCESS, acces.Get()) != 0 ||
      acl_set_file(ADossier.c_str(), ACL_TYPE_DEFAULT, parDefaut.Get()) != 0)
    return Erreur();
  return 0;
}

}  // namespace calvane
