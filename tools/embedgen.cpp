// Build-time tool: writes a C++ source holding the given files as byte arrays
// and a function that registers each of them under its name.
// Usage: mos_embedgen OUT.cpp name=path [name=path ...]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.cpp name=path...\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated at build time; do not edit.\n#include \"platform/gfx/embedded_files.h\"\n\n";
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    auto eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "bad argument: %s\n", argv[i]);
      return 2;
    }
    std::ifstream in(arg.substr(eq + 1), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", arg.substr(eq + 1).c_str());
      return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    names.push_back(arg.substr(0, eq));
    out << "static const unsigned char file" << names.size() - 1 << "[] = {";
    for (std::size_t b = 0; b < bytes.size(); ++b) out << (b % 24 ? "" : "\n") << int(bytes[b]) << ',';
    out << "0};\n";
    out << "static const unsigned long size" << names.size() - 1 << " = " << bytes.size() << "ul;\n";
  }
  out << "\nvoid registerEmbeddedFiles() {\n";
  for (std::size_t i = 0; i < names.size(); ++i)
    out << "  gfx::registerEmbeddedFile(\"" << names[i] << "\", file" << i << ", size" << i << ");\n";
  out << "}\n";
  return out ? 0 : 1;
}
