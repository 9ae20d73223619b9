#include <CLI/CLI.hpp>

#include <iostream>

#include "app/commands.h"

namespace {

constexpr int kBadInput = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tessaro: Nine Men's Morris in a 3D scene", "tessaro"};
  app.require_subcommand(0, 1);
  int status = 0;

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return kBadInput;
  }
  if (app.get_subcommands().empty()) std::cout << app.help();
  return status;
}
