#pragma once

class CommandRegistry;

// The main window's query commands, each opening its query window.
void registerQueryCommands(CommandRegistry& registry);
