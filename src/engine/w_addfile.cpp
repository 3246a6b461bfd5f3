// Which file a data-file name opens: the name with ".wad" added when it has
// no extension and its slashes made plain, then, for a name that is no
// file, the same with ".lmp". A unit of its own because programs resolve
// the names they are given differently.
#include <string.h>
#include <strings.h>

#include <string>

#include <w_wad.h>
#include <i_system.h>

// The name with ext added when it has no extension, slashes made plain.
static std::string Resolved(const char *name, const char *ext)
{
  std::string filename(name);
  filename.resize(strlen(name) + strlen(ext) + 1);  // room for the extension
  AddDefaultExtension(filename.data(), ext);
  NormalizeSlashes(filename.data());
  filename.resize(strlen(filename.c_str()));
  return filename;
}

void W_AddFile(const char *name, int source)
{
  std::string filename = Resolved(name, ".wad");
  int handle = W_OpenFile(filename.c_str());
  if (handle == -1) {
    // A demo named on the command line that is no file is a lump instead.
    size_t n = strlen(name);
    if (n > 4 && !strcasecmp(name + n - 4, ".lmp"))
      return;
    filename = Resolved(name, ".lmp");
    if ((handle = W_OpenFile(filename.c_str())) == -1)
      I_Error("Error: couldn't open %s\n", name);
  }
  W_AddHandle(handle, filename.c_str(), source);
}
