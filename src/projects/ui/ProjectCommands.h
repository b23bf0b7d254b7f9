#pragma once

class CommandRegistry;

// The project budget windows, as the main window's commands.
void registerProjectCommands(CommandRegistry& registry);
